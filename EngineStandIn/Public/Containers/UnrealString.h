// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/CString.h"
#include "Templates/TypeHash.h"
#include <string>

/**
 * The engine's text string. Comparison with == ignores letter case, as the engine's does; Equals and
 * Compare take the case rule explicitly.
 */
class FString
{
public:
	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) = default;

	FString(const TCHAR* Text)
		: Data(Text != nullptr ? Text : L"")
	{
	}

	/** Reads a narrow text as UTF-8. */
	FString(const ANSICHAR* Text);

	FString(int32 Count, const TCHAR* Text)
		: Data(Text != nullptr ? Text : L"", Text != nullptr ? static_cast<size_t>(Count) : 0)
	{
	}

	FString& operator=(const TCHAR* Text)
	{
		Data = Text != nullptr ? Text : L"";
		return *this;
	}

	/** The text as a null-terminated TCHAR array; valid until the string changes. */
	const TCHAR* operator*() const
	{
		return Data.c_str();
	}

	int32 Len() const
	{
		return static_cast<int32>(Data.size());
	}

	bool IsEmpty() const
	{
		return Data.empty();
	}

	bool IsValidIndex(int32 Index) const
	{
		return Index >= 0 && Index < Len();
	}

	void Empty(int32 Slack = 0)
	{
		std::wstring().swap(Data);
		Data.reserve(static_cast<size_t>(Slack));
	}

	void Reset(int32 NewReservedSize = 0)
	{
		Data.clear();
		Data.reserve(static_cast<size_t>(NewReservedSize));
	}

	TCHAR& operator[](int32 Index)
	{
		check(IsValidIndex(Index));
		return Data[static_cast<size_t>(Index)];
	}

	const TCHAR& operator[](int32 Index) const
	{
		check(IsValidIndex(Index));
		return Data[static_cast<size_t>(Index)];
	}

	FString& Append(const FString& Text)
	{
		Data += Text.Data;
		return *this;
	}

	FString& Append(const TCHAR* Text, int32 Count)
	{
		Data.append(Text, static_cast<size_t>(Count));
		return *this;
	}

	FString& AppendChar(TCHAR Character)
	{
		Data.push_back(Character);
		return *this;
	}

	FString& operator+=(const FString& Text)
	{
		return Append(Text);
	}

	FString& operator+=(const TCHAR* Text)
	{
		Data += (Text != nullptr ? Text : L"");
		return *this;
	}

	FString& operator+=(TCHAR Character)
	{
		return AppendChar(Character);
	}

	friend FString operator+(const FString& A, const FString& B)
	{
		FString Result(A);
		Result += B;
		return Result;
	}

	friend FString operator+(FString&& A, const FString& B)
	{
		A += B;
		return MoveTemp(A);
	}

	friend FString operator+(const FString& A, const TCHAR* B)
	{
		FString Result(A);
		Result += B;
		return Result;
	}

	friend FString operator+(FString&& A, const TCHAR* B)
	{
		A += B;
		return MoveTemp(A);
	}

	friend FString operator+(const TCHAR* A, const FString& B)
	{
		FString Result(A);
		Result += B;
		return Result;
	}

	/** Appends Text as a path element: one "/" between the two unless one is already there. */
	void PathAppend(const TCHAR* Text, int32 TextLength);

	FString& operator/=(const FString& Text)
	{
		PathAppend(*Text, Text.Len());
		return *this;
	}

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	/** Equality without regard to letter case. */
	friend bool operator==(const FString& A, const FString& B)
	{
		return A.Equals(B, ESearchCase::IgnoreCase);
	}

	friend bool operator==(const FString& A, const TCHAR* B)
	{
		return FCString::Stricmp(*A, B != nullptr ? B : L"") == 0;
	}

	friend bool operator==(const TCHAR* A, const FString& B)
	{
		return B == A;
	}

	friend bool operator!=(const FString& A, const FString& B)
	{
		return !(A == B);
	}

	friend bool operator!=(const FString& A, const TCHAR* B)
	{
		return !(A == B);
	}

	/** Ordering without regard to letter case. */
	friend bool operator<(const FString& A, const FString& B)
	{
		return A.Compare(B, ESearchCase::IgnoreCase) < 0;
	}

	/** Index of the first (or last) occurrence of Text, or INDEX_NONE. */
	int32 Find(const TCHAR* Text, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;

	int32 Find(const FString& Text, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return Find(*Text, SearchCase, SearchDir, StartPosition);
	}

	bool Contains(const FString& Text, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(*Text, SearchCase, SearchDir) != INDEX_NONE;
	}

	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/**
	 * Splits the string at an occurrence of InS: the text before it goes to LeftS and the text after it to
	 * RightS (either may be null). Returns false, and leaves both untouched, when InS does not occur.
	 */
	bool Split(const FString& InS, FString* LeftS, FString* RightS,
		ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	FString Left(int32 Count) const;
	FString LeftChop(int32 Count) const;
	FString Right(int32 Count) const;
	FString RightChop(int32 Count) const;
	FString Mid(int32 Start, int32 Count = MAX_int32) const;

	FString ToLower() const;
	FString ToUpper() const;
	FString TrimStartAndEnd() const;
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** Splits at every Delimiter; returns the number of parts. */
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;

	static FString FromInt(int32 Number);

	/** Formats with the engine's printf rules: %s takes a const TCHAR*, %d an int32, %f a double, ... */
	template<typename... ArgTypes>
	static FString Printf(const TCHAR* Format, ArgTypes... Args)
	{
		return PrintfImpl(Format, Args...);
	}

	static FString PrintfImpl(const TCHAR* Format, ...);

	friend uint32 GetTypeHash(const FString& Text);

private:
	std::wstring Data;
};
