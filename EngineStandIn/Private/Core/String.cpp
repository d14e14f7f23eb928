// Copyright Tarnel Demo Editor contributors.
#include "Containers/UnrealString.h"
#include "StandIn/Strings.h"

#include "Core/AsciiCase.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include "Math/UnrealMathUtility.h"

// Implements searching, slicing, replacing, formatting and hashing for a wide-character string,
// and its conversion to and from UTF-8. The slicing methods all end in Mid, which clamps its
// range, so out-of-range counts shorten the result instead of failing. Split, Replace and
// ParseIntoArray combine Find with Mid and build new strings without changing the source. Narrow
// text enters through this constructor, which decodes it with FromUtf8 and treats null as empty;
// the number formatting relies on it to widen its output. ToLower, ToUpper and the hash fold ASCII
// letters only.
FString::FString(const ANSICHAR* Text)
	: FString(Text != nullptr ? StandIn::FromUtf8(Text) : FString())
{
}

void FString::PathAppend(const TCHAR* Text, int32 TextLength)
{
	// Appending nothing still ends a non-empty path with a separator: "Dir" becomes "Dir/", while
	// an empty path stays empty.
	if (TextLength <= 0)
	{
		if (!Data.empty() && Data.back() != L'/' && Data.back() != L'\\')
		{
			Data.push_back(L'/');
		}
		return;
	}
	if (!Data.empty() && Data.back() != L'/' && Data.back() != L'\\' && Text[0] != L'/')
	{
		Data.push_back(L'/');
	}
	Data.append(Text, static_cast<size_t>(TextLength));
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// Both comparisons work character by character, so strings of different length can never be
	// equal and the cheap test comes first.
	if (Data.size() != Other.Data.size())
	{
		return false;
	}
	return SearchCase == ESearchCase::CaseSensitive ? Data == Other.Data : FCString::Stricmp(**this, *Other) == 0;
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other) : FCString::Stricmp(**this, *Other);
}

int32 FString::Find(const TCHAR* Text, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	if (Text == nullptr)
	{
		return INDEX_NONE;
	}
	const int32 TextLength = FCString::Strlen(Text);
	const int32 Length = Len();
	// Callers must keep Position + TextLength within the string; both loops below choose their
	// bounds so that this holds.
	auto MatchesAt = [this, Text, TextLength, SearchCase](int32 Position) -> bool
	{
		const TCHAR* Start = Data.c_str() + Position;
		return SearchCase == ESearchCase::CaseSensitive
			? Data.compare(static_cast<size_t>(Position), static_cast<size_t>(TextLength), Text) == 0
			: FCString::Strnicmp(Start, Text, static_cast<SIZE_T>(TextLength)) == 0;
	};
	if (SearchDir == ESearchDir::FromStart)
	{
		const int32 First = StartPosition == INDEX_NONE ? 0 : FMath::Max(StartPosition, 0);
		// An empty search text matches at once at First, provided that First is not past the end.
		for (int32 Position = First; Position + TextLength <= Length; ++Position)
		{
			if (MatchesAt(Position))
			{
				return Position;
			}
		}
	}
	else
	{
		// When searching backwards, a match must end at or before StartPosition. In "a/b/c" with
		// "/" and StartPosition 3, Last is 2, so the slash at 3 is passed over and 1 is returned.
		// A text longer than the string makes Last negative and the loop never runs.
		const int32 Last = StartPosition == INDEX_NONE ? Length - TextLength : FMath::Min(StartPosition - TextLength, Length - TextLength);
		for (int32 Position = Last; Position >= 0; --Position)
		{
			if (MatchesAt(Position))
			{
				return Position;
			}
		}
	}
	return INDEX_NONE;
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	return Prefix.Len() <= Len() && Left(Prefix.Len()).Equals(Prefix, SearchCase);
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	// Splitting "key=value" at "=" finds position 3 and yields "key" and "value". Without a match
	// the outputs are left untouched, and either output may be null.
	const int32 Position = Find(*InS, SearchCase, SearchDir);
	if (Position == INDEX_NONE)
	{
		return false;
	}
	// Read both halves before writing either: an output may be this string itself.
	FString NewLeft = Left(Position);
	FString NewRight = Mid(Position + InS.Len());
	if (LeftS != nullptr)
	{
		*LeftS = MoveTemp(NewLeft);
	}
	if (RightS != nullptr)
	{
		*RightS = MoveTemp(NewRight);
	}
	return true;
}

FString FString::Left(int32 Count) const
{
	return Mid(0, Count);
}

FString FString::LeftChop(int32 Count) const
{
	// Chopping more than the length gives a negative count, which Mid treats as zero, so the
	// result is empty.
	return Mid(0, Len() - Count);
}

FString FString::Right(int32 Count) const
{
	// Clamped before use because the start position is derived from it; a Count above the length
	// returns the whole string.
	const int32 Clamped = FMath::Clamp(Count, 0, Len());
	return Mid(Len() - Clamped, Clamped);
}

FString FString::RightChop(int32 Count) const
{
	return Mid(Count);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	const int32 First = FMath::Clamp(Start, 0, Len());
	// The sum is taken in 64 bits because Count may be MAX_int32, as ParseIntoArray passes it. For
	// "abcdef" with Start 4 the end is then clamped to 6, giving "ef".
	const int64 End = FMath::Clamp<int64>(static_cast<int64>(First) + FMath::Max(Count, 0), First, Len());
	FString Result;
	Result.Data = Data.substr(static_cast<size_t>(First), static_cast<size_t>(End - First));
	return Result;
}

FString FString::ToLower() const
{
	FString Result(*this);
	for (wchar_t& Character : Result.Data)
	{
		Character = static_cast<wchar_t>(StandIn::Private::ToLowerAscii(static_cast<uint32>(Character)));
	}
	return Result;
}

FString FString::ToUpper() const
{
	FString Result(*this);
	for (wchar_t& Character : Result.Data)
	{
		Character = static_cast<wchar_t>(StandIn::Private::ToUpperAscii(static_cast<uint32>(Character)));
	}
	return Result;
}

FString FString::TrimStartAndEnd() const
{
	int32 First = 0;
	int32 Last = Len();
	while (First < Last && std::iswspace(static_cast<wint_t>(Data[static_cast<size_t>(First)])))
	{
		++First;
	}
	// Stopping at First keeps the range valid for a string of whitespace only, which trims to
	// empty.
	while (Last > First && std::iswspace(static_cast<wint_t>(Data[static_cast<size_t>(Last - 1)])))
	{
		--Last;
	}
	return Mid(First, Last - First);
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	const int32 FromLength = FCString::Strlen(From);
	// An empty From would match at every position without advancing, so the loop below would never
	// end.
	if (FromLength == 0)
	{
		return *this;
	}
	FString Result;
	int32 Position = 0;
	for (;;)
	{
		const int32 Found = Find(From, SearchCase, ESearchDir::FromStart, Position);
		if (Found == INDEX_NONE)
		{
			Result += Mid(Position);
			return Result;
		}
		Result += Mid(Position, Found - Position);
		Result += To;
		// The search resumes after the match in the source, so inserted text is never searched
		// again. Replacing "aa" by "b" in "aaa" gives "ba".
		Position = Found + FromLength;
	}
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
	OutArray.Reset();
	const int32 DelimiterLength = FCString::Strlen(Delimiter);
	// With no delimiter the whole string is the single part, left out only when it is empty and
	// empty parts are culled.
	if (DelimiterLength == 0)
	{
		if (!IsEmpty() || !bCullEmpty)
		{
			OutArray.Add(*this);
		}
		return OutArray.Num();
	}
	int32 Position = 0;
	for (;;)
	{
		const int32 Found = Find(Delimiter, ESearchCase::CaseSensitive, ESearchDir::FromStart, Position);
		// The last part runs to the end of the string. "a,,b" gives "a", "" and "b", or just "a"
		// and "b" when culling; a trailing delimiter likewise adds an empty last part unless
		// culled.
		const FString Part = Mid(Position, Found == INDEX_NONE ? MAX_int32 : Found - Position);
		if (!Part.IsEmpty() || !bCullEmpty)
		{
			OutArray.Add(Part);
		}
		if (Found == INDEX_NONE)
		{
			return OutArray.Num();
		}
		Position = Found + DelimiterLength;
	}
}

FString FString::FromInt(int32 Number)
{
	return FString(std::to_wstring(Number).c_str());
}

FString FString::PrintfImpl(const TCHAR* Format, ...)
{
	FString Result;
	if (Format == nullptr)
	{
		return Result;
	}
	va_list Args;
	va_start(Args, Format);
	// Plain characters are copied and each conversion is handled on its own. Numeric ones are
	// rebuilt as a narrow format and passed to snprintf: "%5.2f" gathers "%5.2" and then the
	// letter f. The loop's own increment steps over the conversion letter.
	for (const TCHAR* Cursor = Format; *Cursor != 0; ++Cursor)
	{
		if (*Cursor != L'%')
		{
			Result.Data.push_back(*Cursor);
			continue;
		}
		// Gather one conversion: flags, width, precision, length modifiers, then the conversion letter.
		std::string Spec = "%";
		++Cursor;
		while (*Cursor != 0 && std::wcschr(L"-+ #0123456789.*", *Cursor) != nullptr)
		{
			Spec.push_back(static_cast<char>(*Cursor));
			++Cursor;
		}
		std::string Length;
		while (*Cursor == L'l' || *Cursor == L'h' || *Cursor == L'z' || *Cursor == L'j' || *Cursor == L't')
		{
			Length.push_back(static_cast<char>(*Cursor));
			++Cursor;
		}
		const TCHAR Conversion = *Cursor;
		// The format ended inside a conversion. Breaking out here drops the partial text, keeps
		// the loop from stepping past the terminator and still reaches va_end.
		if (Conversion == 0)
		{
			break;
		}
		char Buffer[128];
		switch (Conversion)
		{
		case L'%':
			Result.Data.push_back(L'%');
			break;
		case L's':
		{
			const TCHAR* Text = va_arg(Args, const TCHAR*);
			Result.Data += Text != nullptr ? Text : L"(null)";
			break;
		}
		case L'c':
			// A variadic call promotes narrow character and integer types to int, so int is the
			// type to read back.
			Result.Data.push_back(static_cast<TCHAR>(va_arg(Args, int)));
			break;
		case L'd':
		case L'i':
		case L'u':
		case L'x':
		case L'X':
		case L'o':
		{
			const std::string Full = Spec + Length + static_cast<char>(Conversion);
			// These modifiers are all read as a 64-bit argument; the type read must match what the
			// caller passed, or later arguments are misread. Without a modifier, or with h, the
			// argument arrives as int.
			if (Length == "ll" || Length == "l" || Length == "z" || Length == "j" || Length == "t")
			{
				std::snprintf(Buffer, sizeof(Buffer), Full.c_str(), va_arg(Args, long long));
			}
			else
			{
				std::snprintf(Buffer, sizeof(Buffer), Full.c_str(), va_arg(Args, int));
			}
			Result += FString(Buffer);
			break;
		}
		case L'f':
		case L'F':
		case L'e':
		case L'E':
		case L'g':
		case L'G':
		{
			// The length modifier is left out because a float is promoted to double anyway, so
			// "%lf" and "%f" format alike.
			const std::string Full = Spec + static_cast<char>(Conversion);
			std::snprintf(Buffer, sizeof(Buffer), Full.c_str(), va_arg(Args, double));
			Result += FString(Buffer);
			break;
		}
		case L'p':
			std::snprintf(Buffer, sizeof(Buffer), "%p", va_arg(Args, void*));
			Result += FString(Buffer);
			break;
		default:
			// An unknown conversion is echoed and consumes no argument, so those that follow still
			// line up.
			Result.Data.push_back(L'%');
			Result.Data.push_back(Conversion);
			break;
		}
	}
	va_end(Args);
	return Result;
}

uint32 GetTypeHash(const FString& Text)
{
	// Each character is folded before it is mixed in, so texts that differ only in ASCII case hash
	// alike, as a case-insensitive key needs. An empty text returns this starting value.
	uint32 Hash = 2166136261u;
	for (const wchar_t Character : Text.Data)
	{
		Hash = (Hash ^ StandIn::Private::ToLowerAscii(static_cast<uint32>(Character))) * 16777619u;
	}
	return Hash;
}

namespace StandIn
{
	std::string ToUtf8(const FString& Text)
	{
		std::string Result;
		for (const TCHAR* Cursor = *Text; *Cursor != 0; ++Cursor)
		{
			uint32 Code = static_cast<uint32>(*Cursor);
			// Each character is taken as a whole code point. Surrogates and values above 0x10FFFF
			// have no valid UTF-8 form, so the replacement character is written instead.
			if (Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
			{
				Code = 0xFFFD;
			}
			if (Code < 0x80)
			{
				Result.push_back(static_cast<char>(Code));
			}
			else if (Code < 0x800)
			{
				// The lead byte holds the top bits and each following byte six more: U+00E9
				// becomes 0xC3 0xA9.
				Result.push_back(static_cast<char>(0xC0 | (Code >> 6)));
				Result.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
			}
			else if (Code < 0x10000)
			{
				Result.push_back(static_cast<char>(0xE0 | (Code >> 12)));
				Result.push_back(static_cast<char>(0x80 | ((Code >> 6) & 0x3F)));
				Result.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
			}
			else
			{
				Result.push_back(static_cast<char>(0xF0 | (Code >> 18)));
				Result.push_back(static_cast<char>(0x80 | ((Code >> 12) & 0x3F)));
				Result.push_back(static_cast<char>(0x80 | ((Code >> 6) & 0x3F)));
				Result.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
			}
		}
		return Result;
	}

	std::string ToUtf8(const FName& Name)
	{
		return ToUtf8(Name.ToString());
	}

	namespace
	{
		/** Decodes one UTF-8 sequence at Text[Index]; returns its length, or 0 when it is invalid. */
		size_t DecodeOne(std::string_view Text, size_t Index, uint32& OutCode)
		{
			// Index must be below Text.size(). OutCode is written only on success.
			const uint8 Lead = static_cast<uint8>(Text[Index]);
			size_t Count = 0;
			uint32 Code = 0;
			uint32 Minimum = 0;
			if (Lead < 0x80)
			{
				OutCode = Lead;
				return 1;
			}
			else if ((Lead & 0xE0) == 0xC0)
			{
				Count = 2;
				Code = Lead & 0x1F;
				// Minimum is the smallest code that needs this many bytes. It rejects overlong
				// forms: 0xC0 0x80 decodes to 0, which is below 0x80.
				Minimum = 0x80;
			}
			else if ((Lead & 0xF0) == 0xE0)
			{
				Count = 3;
				Code = Lead & 0x0F;
				Minimum = 0x800;
			}
			else if ((Lead & 0xF8) == 0xF0)
			{
				Count = 4;
				Code = Lead & 0x07;
				Minimum = 0x10000;
			}
			else
			{
				// A stray continuation byte, or a lead byte that no sequence of up to four bytes
				// starts with.
				return 0;
			}
			if (Index + Count > Text.size())
			{
				return 0;
			}
			for (size_t Offset = 1; Offset < Count; ++Offset)
			{
				const uint8 Next = static_cast<uint8>(Text[Index + Offset]);
				if ((Next & 0xC0) != 0x80)
				{
					return 0;
				}
				Code = (Code << 6) | (Next & 0x3F);
			}
			if (Code < Minimum || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
			{
				return 0;
			}
			OutCode = Code;
			return Count;
		}
	}

	FString FromUtf8(std::string_view Text)
	{
		FString Result;
		for (size_t Index = 0; Index < Text.size();)
		{
			uint32 Code = 0;
			const size_t Count = DecodeOne(Text, Index, Code);
			Result.AppendChar(static_cast<TCHAR>(Count == 0 ? 0xFFFD : Code));
			// An invalid sequence costs one byte only, so decoding picks up again at the next
			// valid lead. The bytes E2 82 41 give two replacement characters and then "A".
			Index += Count == 0 ? 1 : Count;
		}
		return Result;
	}

	bool IsValidUtf8(std::string_view Text)
	{
		// Uses the same decoder as FromUtf8, so it accepts just the input which that converts
		// without substitution. Empty input is valid.
		for (size_t Index = 0; Index < Text.size();)
		{
			uint32 Code = 0;
			const size_t Count = DecodeOne(Text, Index, Code);
			if (Count == 0)
			{
				return false;
			}
			Index += Count;
		}
		return true;
	}
}
