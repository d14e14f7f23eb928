// Copyright Tarnel Demo Editor contributors.
#pragma once

#include <type_traits>
#include <utility>

/** Casts to an rvalue reference, as std::move does. */
template<typename T>
constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj) noexcept
{
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

/** Perfect forwarding, as std::forward does. */
template<typename T>
constexpr T&& Forward(std::remove_reference_t<T>& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

template<typename T>
constexpr T&& Forward(std::remove_reference_t<T>&& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

/** Marker for constructors that zero their object. */
enum EForceInit
{
	ForceInit,
	ForceInitToZero
};

enum ENoInit
{
	NoInit
};
