// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "HAL/Platform.h"
#include <type_traits>

/** Combines two hashes into one. */
inline uint32 HashCombine(uint32 A, uint32 B)
{
	// Shifting only A makes the argument order matter.
	return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

template<typename T>
inline std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, uint32> GetTypeHash(T Value)
{
	const uint64 Bits = static_cast<uint64>(Value);
	// The fold keeps the upper half significant: 0x100000000 becomes 1, not 0, before the
	// multiplication.
	return static_cast<uint32>(Bits ^ (Bits >> 32)) * 2654435761u;
}

template<typename T>
inline uint32 GetTypeHash(T* Pointer)
{
	const UPTRINT Bits = reinterpret_cast<UPTRINT>(Pointer);
	// The low four bits are dropped, so addresses within one 16-byte block hash alike.
	return static_cast<uint32>((Bits >> 4) ^ (Bits >> 36)) * 2654435761u;
}
