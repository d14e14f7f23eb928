// Copyright Tarnel Demo Editor contributors.
#include "Misc/CString.h"
#include "GenericPlatform/GenericPlatformStricmp.h"

#include "Core/AsciiCase.h"

#include <climits>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <type_traits>

namespace
{
	// Both strings are read in step, and a character is folded only where the two differ. Count is
	// an upper bound: without an earlier difference, reading ends at a shared terminator, so
	// passing the largest SIZE_T means unbounded. If one string is shorter, its terminator differs
	// from the other's character and ends the loop there. A zero Count gives 0 without reading
	// either pointer.
	template<typename CharType>
	int32 CompareFolded(const CharType* String1, const CharType* String2, SIZE_T Count)
	{
		for (SIZE_T Index = 0; Index < Count; ++Index)
		{
			if (String1[Index] == String2[Index])
			{
				if (String1[Index] == 0)
				{
					return 0;
				}
				continue;
			}
			// The unsigned cast keeps characters above 127 from sign-extending where CharType is
			// signed. Ordering uses the lower-case values, so "_" (95) sorts before "A" (folded to
			// 97).
			const uint32 A = StandIn::Private::ToLowerAscii(static_cast<uint32>(static_cast<std::make_unsigned_t<CharType>>(String1[Index])));
			const uint32 B = StandIn::Private::ToLowerAscii(static_cast<uint32>(static_cast<std::make_unsigned_t<CharType>>(String2[Index])));
			if (A != B)
			{
				return A < B ? -1 : 1;
			}
		}
		return 0;
	}

	// Reads optional whitespace, one sign and then digits, stopping at the first other character;
	// null or no digits gives 0, and out-of-range values clamp to Min or Max.
	int64 ParseLeadingInteger(const TCHAR* String, int64 Min, int64 Max)
	{
		if (String == nullptr)
		{
			return 0;
		}
		while (std::iswspace(static_cast<wint_t>(*String)))
		{
			++String;
		}
		bool bNegative = false;
		if (*String == L'+' || *String == L'-')
		{
			bNegative = *String == L'-';
			++String;
		}
		// Accumulate as a negative number so that the minimum value fits.
		int64 Value = 0;
		bool bOverflow = false;
		for (; *String >= L'0' && *String <= L'9'; ++String)
		{
			const int64 Digit = *String - L'0';
			if (!bOverflow)
			{
				// The division truncates toward zero, so this tests the limit before multiplying.
				// With the int32 minimum and Value -214748364, digit 8 still fits, but digit 9
				// gives a bound of -214748363 and overflows.
				if (Value < (Min + Digit) / 10)
				{
					bOverflow = true;
				}
				else
				{
					Value = Value * 10 - Digit;
				}
			}
		}
		if (bOverflow)
		{
			return bNegative ? Min : Max;
		}
		if (!bNegative)
		{
			// The negative range reaches one further for int32, so "2147483648" passes the loop
			// and is clamped to Max here.
			return Value < -Max ? Max : -Value;
		}
		return Value;
	}
}

int32 FGenericPlatformStricmp::Stricmp(const ANSICHAR* String1, const ANSICHAR* String2)
{
	return CompareFolded(String1, String2, static_cast<SIZE_T>(-1));
}

int32 FGenericPlatformStricmp::Stricmp(const WIDECHAR* String1, const WIDECHAR* String2)
{
	return CompareFolded(String1, String2, static_cast<SIZE_T>(-1));
}

int32 FGenericPlatformStricmp::Strnicmp(const ANSICHAR* String1, const ANSICHAR* String2, SIZE_T Count)
{
	return CompareFolded(String1, String2, Count);
}

int32 FGenericPlatformStricmp::Strnicmp(const WIDECHAR* String1, const WIDECHAR* String2, SIZE_T Count)
{
	return CompareFolded(String1, String2, Count);
}

// Null counts as an empty string and gives 0.
int32 FCString::Strlen(const TCHAR* String)
{
	int32 Length = 0;
	while (String != nullptr && String[Length] != 0)
	{
		++Length;
	}
	return Length;
}

// Case-sensitive, and neither pointer may be null, as both are read at once.
int32 FCString::Strcmp(const TCHAR* A, const TCHAR* B)
{
	for (;; ++A, ++B)
	{
		if (*A != *B)
		{
			return *A < *B ? -1 : 1;
		}
		if (*A == 0)
		{
			return 0;
		}
	}
}

int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B)
{
	return FGenericPlatformStricmp::Stricmp(A, B);
}

int32 FCString::Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	return FGenericPlatformStricmp::Strnicmp(A, B, Count);
}

int32 FCString::Atoi(const TCHAR* String)
{
	return static_cast<int32>(ParseLeadingInteger(String, INT_MIN, INT_MAX));
}
