// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/Optional.h"
#include "UObject/NameTypes.h"
#include "Internationalization/Internationalization.h"
#include <memory>

class FText;

/** One argument of FText::Format. */
class FFormatArgumentValue
{
public:
	FFormatArgumentValue(const FText& InText);
	FFormatArgumentValue(int32 Value);
	FFormatArgumentValue(int64 Value);
	FFormatArgumentValue(uint32 Value);
	FFormatArgumentValue(double Value);
	FFormatArgumentValue(float Value);

	/** The argument as it is put into the formatted text. */
	FString ToFormattedString() const;

private:
	FString Formatted;
};

typedef TArray<FFormatArgumentValue> FFormatOrderedArguments;

/** A format pattern; "{0}", "{1}", ... stand for the ordered arguments. */
class FTextFormat
{
public:
	FTextFormat(const FText& InText);

	const FText& GetSourceText() const;

private:
	std::shared_ptr<const FText> Pattern;
};

/**
 * Text shown to the user. Immutable and cheap to copy. A localized literal keeps its namespace, key
 * and source text (read them through FTextInspector); a formatted text keeps its pattern.
 */
class FText
{
public:
	/** The empty text. */
	FText();

	static const FText& GetEmpty();

	static FText FromString(const FString& String);
	static FText FromString(FString&& String);
	static FText FromName(const FName& Name);

	/** A localized literal; what NSLOCTEXT and LOCTEXT make. */
	static FText AsLocalizable_Advanced(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Literal);

	/** Replaces "{0}", "{1}", ... in the pattern with the arguments in order. */
	static FText Format(FTextFormat Fmt, FFormatOrderedArguments Arguments);

	template<typename... ArgTypes>
	static FText Format(FTextFormat Fmt, ArgTypes&&... Args)
	{
		FFormatOrderedArguments Arguments;
		(Arguments.Add(FFormatArgumentValue(Forward<ArgTypes>(Args))), ...);
		return Format(MoveTemp(Fmt), MoveTemp(Arguments));
	}

	/** The display string. */
	const FString& ToString() const;

	bool IsEmpty() const;

	/** Same display string. */
	bool EqualTo(const FText& Other) const;

private:
	friend class FTextInspector;
	friend class FTextFormat;
	struct FData;

	explicit FText(std::shared_ptr<const FData> InData);

	std::shared_ptr<const FData> Data;
};

/** Read access to what a text was made from. */
class FTextInspector
{
public:
	/** The namespace of a localized literal; unset for other texts. */
	static TOptional<FString> GetNamespace(const FText& Text);

	/** The key of a localized literal; unset for other texts. */
	static TOptional<FString> GetKey(const FText& Text);

	/** The source text of a localized literal (or of the pattern of a formatted text); null for others. */
	static const FString* GetSourceString(const FText& Text);

	/** For a formatted text: the pattern it was made from; null for other texts. */
	static const FText* GetFormatPattern(const FText& Text);
};
