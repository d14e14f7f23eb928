// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

/** How a name is looked up when it is made from text. */
enum EFindName
{
	/** Only find an existing name; a text not yet known gives None. */
	FNAME_Find,
	/** Find the name, entering the text when it is not known yet. */
	FNAME_Add,
};

/** The longest text a name can be made from is one character less than this. */
enum
{
	NAME_SIZE = 1024
};

/** Hard-coded names. */
enum EName
{
	NAME_None = 0,
};

/**
 * A name: an entry of the global name table plus a number. Equality ignores letter case; a trailing
 * "_N" (N without leading zeros) is split off as the number N + 1, so "Cloak_2" is "Cloak" with
 * number 3, and ToString gives the text back as it was written. None is the empty name.
 */
class FName
{
public:
	FName() = default;

	FName(EName)
	{
	}

	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);

	/** A name from a plain text and an explicit internal number (0 for no number). */
	FName(const TCHAR* Name, int32 InNumber, EFindName FindType = FNAME_Add);

	bool IsNone() const
	{
		return ComparisonIndex == 0 && Number == 0;
	}

	bool IsValid() const
	{
		return true;
	}

	/** The text of the name, numeric suffix included. */
	FString ToString() const;

	/** Appends the text of the name to Out. */
	void ToString(FString& Out) const;

	/** The text of the name without its number. */
	FString GetPlainNameString() const;

	/** The internal number: 0 for none, else the suffix plus one. */
	int32 GetNumber() const
	{
		return Number;
	}

	bool operator==(const FName& Other) const
	{
		return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number;
	}

	bool operator!=(const FName& Other) const
	{
		return !(*this == Other);
	}

	bool operator==(EName Other) const
	{
		return *this == FName(Other);
	}

	friend uint32 GetTypeHash(const FName& Name)
	{
		return HashCombine(GetTypeHash(Name.ComparisonIndex), GetTypeHash(Name.Number));
	}

private:
	void Init(const TCHAR* Name, int32 InNumber, EFindName FindType, bool bSplitNumber);

	/** Entry of the lower-cased text: what equality compares. */
	uint32 ComparisonIndex = 0;
	/** Entry of the text as written: what ToString gives back. */
	uint32 DisplayIndex = 0;
	int32 Number = 0;
};

#define NAME_NO_NUMBER_INTERNAL 0
