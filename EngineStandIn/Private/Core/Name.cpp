// Copyright Tarnel Demo Editor contributors.
#include "UObject/NameTypes.h"
#include "StandIn/Strings.h"

#include "Core/AsciiCase.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
	/**
	 * The global name table. Entry 0 is "None". Each distinct text gets an entry; the entry of its
	 * lower-cased form is what names compare by, the entry of the text as written is what they show.
	 */
	class FNameTable
	{
	public:
		// Seeds entry 0 and both maps together, so "None" in any ASCII letter case resolves to
		// comparison index 0. Lookup is keyed by folded text and Exact by the text as written.
		FNameTable()
		{
			Entries.push_back(L"None");
			Lookup.emplace(L"none", 0);
			Exact.emplace(L"None", 0);
		}

		/** Finds (or enters) the entries of a text; false when not found in find mode. */
		bool FindOrAdd(const std::wstring& Text, bool bAdd, uint32& OutComparison, uint32& OutDisplay)
		{
			// One lock spans both the searches and the insertions, so two threads entering the
			// same new text cannot each add an entry for it.
			const std::lock_guard<std::mutex> Lock(Mutex);
			const std::wstring Folded = Fold(Text);
			const auto FoundFolded = Lookup.find(Folded);
			uint32 Comparison = 0;
			if (FoundFolded != Lookup.end())
			{
				Comparison = FoundFolded->second;
			}
			else if (!bAdd)
			{
				return false;
			}
			else
			{
				// The first spelling seen becomes the comparison entry. If "Foo" comes first and
				// "FOO" later, both compare by the index of "Foo", while "FOO" gets an entry of
				// its own for display.
				Comparison = Add(Text);
				Lookup.emplace(Folded, Comparison);
			}
			const auto FoundExact = Exact.find(Text);
			if (FoundExact != Exact.end())
			{
				OutDisplay = FoundExact->second;
			}
			else
			{
				OutDisplay = Entries[Comparison] == Text ? Comparison : Add(Text);
			}
			Exact.emplace(Text, OutDisplay);
			OutComparison = Comparison;
			return true;
		}

		// Returns a copy, made while the lock is still held. Index must come from an earlier
		// FindOrAdd, as it is not range-checked.
		std::wstring Get(uint32 Index)
		{
			const std::lock_guard<std::mutex> Lock(Mutex);
			return Entries[Index];
		}

	private:
		static std::wstring Fold(const std::wstring& Text)
		{
			std::wstring Result(Text);
			for (wchar_t& Character : Result)
			{
				Character = static_cast<wchar_t>(StandIn::Private::ToLowerAscii(static_cast<uint32>(Character)));
			}
			return Result;
		}

		uint32 Add(const std::wstring& Text)
		{
			// Entries are only ever appended, so an index handed out once keeps naming the same
			// text.
			Entries.push_back(Text);
			return static_cast<uint32>(Entries.size() - 1);
		}

		std::mutex Mutex;
		std::deque<std::wstring> Entries;
		std::unordered_map<std::wstring, uint32> Lookup;
		std::unordered_map<std::wstring, uint32> Exact;
	};

	std::atomic<int32> OverlongNameCount{0};

	FNameTable& GetNameTable()
	{
		static FNameTable Table;
		return Table;
	}

	/** Splits a trailing "_N" off a text: N must be digits without a leading zero (or exactly "0"). */
	bool SplitNumber(const std::wstring& Text, std::wstring& OutPlain, int32& OutNumber)
	{
		const size_t Length = Text.size();
		size_t Digits = 0;
		while (Digits < Length && Text[Length - 1 - Digits] >= L'0' && Text[Length - 1 - Digits] <= L'9')
		{
			++Digits;
		}
		// The limit of ten digits keeps std::stoll below within range, and a text made only of
		// digits is not split.
		if (Digits == 0 || Digits >= Length || Digits > 10 || Text[Length - 1 - Digits] != L'_')
		{
			return false;
		}
		const size_t FirstDigit = Length - Digits;
		if (Digits > 1 && Text[FirstDigit] == L'0')
		{
			return false;
		}
		const int64 Value = std::stoll(Text.substr(FirstDigit));
		// MAX_int32 itself is refused because the value is stored plus one, which must still fit
		// an int32.
		if (Value >= MAX_int32)
		{
			return false;
		}
		OutPlain = Text.substr(0, FirstDigit - 1);
		// "Actor_12" gives "Actor" and 13, and "Actor_0" gives 1. "Actor_007" has leading zeros
		// and stays whole, so that printing it restores the same text.
		OutNumber = static_cast<int32>(Value) + 1;
		return true;
	}
}

FName::FName(const TCHAR* Name, EFindName FindType)
{
	Init(Name, 0, FindType, true);
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
{
	const FString Wide(Name);
	Init(*Wide, 0, FindType, true);
}

FName::FName(const TCHAR* Name, int32 InNumber, EFindName FindType)
{
	Init(Name, InNumber, FindType, false);
}

void FName::Init(const TCHAR* Name, int32 InNumber, EFindName FindType, bool bSplitNumber)
{
	if (Name == nullptr || Name[0] == 0)
	{
		return;
	}
	std::wstring Plain(Name);
	// An overlong name is only counted here; it is still entered in full.
	if (Plain.size() >= NAME_SIZE)
	{
		++OverlongNameCount;
	}
	int32 NewNumber = InNumber;
	if (bSplitNumber)
	{
		std::wstring Split;
		// SplitNumber writes NewNumber only when it succeeds, so otherwise InNumber stays in
		// force.
		if (SplitNumber(Plain, Split, NewNumber))
		{
			Plain = MoveTemp(Split);
		}
	}
	uint32 NewComparison = 0;
	uint32 NewDisplay = 0;
	// In find mode an unknown text returns before any member is assigned.
	if (!GetNameTable().FindOrAdd(Plain, FindType == FNAME_Add, NewComparison, NewDisplay))
	{
		return;
	}
	ComparisonIndex = NewComparison;
	DisplayIndex = NewDisplay;
	Number = NewNumber;
}

FString FName::GetPlainNameString() const
{
	return FString(GetNameTable().Get(DisplayIndex).c_str());
}

FString FName::ToString() const
{
	FString Result;
	ToString(Result);
	return Result;
}

void FName::ToString(FString& Out) const
{
	Out = GetPlainNameString();
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		Out += TEXT("_");
		// Undoes the plus one of SplitNumber: a stored 13 prints as "_12".
		Out += FString::FromInt(Number - 1);
	}
}

namespace StandIn
{
	int32 GetOverlongNameCount()
	{
		return OverlongNameCount.load();
	}

	void ResetOverlongNameCount()
	{
		OverlongNameCount.store(0);
	}
}
