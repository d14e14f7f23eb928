// Copyright Tarnel Demo Editor contributors.
#pragma once

#include <cstddef>
#include <cstdint>

/** Basic types as the engine names them. */
typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef std::uint64_t uint64;
typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
typedef std::int64_t int64;
typedef std::size_t SIZE_T;
typedef std::ptrdiff_t PTRINT;
typedef std::uintptr_t UPTRINT;

typedef char ANSICHAR;
typedef wchar_t WIDECHAR;
typedef char16_t UTF16CHAR;
typedef wchar_t TCHAR;

#define TEXT_PASTE(x) L##x
/** A wide text literal; the argument is expanded first, so TEXT(LOCTEXT_NAMESPACE) works. */
#define TEXT(x) TEXT_PASTE(x)

#define FORCENOINLINE __attribute__((noinline))
#define DLLEXPORT __attribute__((visibility("default")))

// Module API macros: every stand-in library is built with default visibility.
#define CORE_API
#define COREUOBJECT_API
#define ENGINE_API
#define SLATECORE_API
#define SLATE_API
#define UMG_API
#define UNREALED_API

enum
{
	INDEX_NONE = -1
};

#define MAX_int32 ((int32)0x7fffffff)
#define MIN_int32 ((int32)0x80000000)

#define UE_ARRAY_COUNT(Array) (sizeof(Array) / sizeof((Array)[0]))
