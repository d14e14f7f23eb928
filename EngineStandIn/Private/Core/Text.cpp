// Copyright Tarnel Demo Editor contributors.
#include "Internationalization/Text.h"

#include <cwctype>

// Holds display text in shared blocks that are not changed once a text owns them, so texts can
// share one block. The factories fill a fresh block and hand it over as const: literals also
// record namespace, key and source, while formatted texts record their pattern. Format arguments
// become strings when they are constructed, and Format then only splices them in. FTextInspector
// reads the recorded origin back.
struct FText::FData
{
	FString Display;
	TOptional<FString> Namespace;
	TOptional<FString> Key;
	/** Source of a localized literal. */
	TOptional<FString> Source;
	/** Pattern of a formatted text. */
	std::shared_ptr<const FText> Pattern;
};

// Shares the block of the empty text, so Data is never null here; the accessors dereference it
// unchecked.
FText::FText()
	: Data(GetEmpty().Data)
{
}

FText::FText(std::shared_ptr<const FData> InData)
	: Data(MoveTemp(InData))
{
}

const FText& FText::GetEmpty()
{
	// Built through the block constructor, since the default constructor calls GetEmpty and would
	// re-enter this initialization.
	static const FText Empty(std::make_shared<const FData>());
	return Empty;
}

FText FText::FromString(const FString& String)
{
	auto NewData = std::make_shared<FData>();
	NewData->Display = String;
	return FText(MoveTemp(NewData));
}

FText FText::FromString(FString&& String)
{
	auto NewData = std::make_shared<FData>();
	NewData->Display = MoveTemp(String);
	return FText(MoveTemp(NewData));
}

FText FText::FromName(const FName& Name)
{
	return FromString(Name.ToString());
}

FText FText::AsLocalizable_Advanced(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Literal)
{
	auto NewData = std::make_shared<FData>();
	NewData->Display = Literal;
	NewData->Namespace = FString(Namespace);
	NewData->Key = FString(Key);
	NewData->Source = FString(Literal);
	return FText(MoveTemp(NewData));
}

FText FText::Format(FTextFormat Fmt, FFormatOrderedArguments Arguments)
{
	// The reference stays valid throughout because Fmt, held by value, keeps the pattern alive.
	const FString& Pattern = Fmt.GetSourceText().ToString();
	FString Result;
	for (int32 Index = 0; Index < Pattern.Len(); ++Index)
	{
		const TCHAR Character = Pattern[Index];
		// A backtick escapes the next brace.
		if (Character == L'`' && Index + 1 < Pattern.Len() && (Pattern[Index + 1] == L'{' || Pattern[Index + 1] == L'}'))
		{
			Result.AppendChar(Pattern[++Index]);
			continue;
		}
		if (Character == L'{')
		{
			int32 Close = Index + 1;
			while (Close < Pattern.Len() && std::iswdigit(static_cast<wint_t>(Pattern[Close])))
			{
				++Close;
			}
			// Only digits closed by a brace form a placeholder; "{}" and "{name}" are copied
			// literally.
			if (Close > Index + 1 && Close < Pattern.Len() && Pattern[Close] == L'}')
			{
				const int32 ArgumentIndex = FCString::Atoi(*Pattern.Mid(Index + 1, Close - Index - 1));
				if (Arguments.IsValidIndex(ArgumentIndex))
				{
					Result += Arguments[ArgumentIndex].ToFormattedString();
				}
				else
				{
					// A placeholder without an argument stays visible: "{2}" with two arguments is
					// printed as "{2}".
					Result += Pattern.Mid(Index, Close - Index + 1);
				}
				// Continues after the closing brace, so braces inside an inserted argument are not
				// expanded.
				Index = Close;
				continue;
			}
		}
		Result.AppendChar(Character);
	}
	auto NewData = std::make_shared<FData>();
	NewData->Display = MoveTemp(Result);
	NewData->Pattern = std::make_shared<const FText>(Fmt.GetSourceText());
	return FText(MoveTemp(NewData));
}

const FString& FText::ToString() const
{
	return Data->Display;
}

bool FText::IsEmpty() const
{
	return Data->Display.IsEmpty();
}

bool FText::EqualTo(const FText& Other) const
{
	// Only the displayed text counts; two literals with different keys but the same display are
	// equal.
	return Data->Display.Equals(Other.Data->Display, ESearchCase::CaseSensitive);
}

FFormatArgumentValue::FFormatArgumentValue(const FText& InText)
	: Formatted(InText.ToString())
{
}

FFormatArgumentValue::FFormatArgumentValue(int32 Value)
	: Formatted(FString::FromInt(Value))
{
}

FFormatArgumentValue::FFormatArgumentValue(int64 Value)
	: Formatted(FString::Printf(TEXT("%lld"), static_cast<long long>(Value)))
{
}

FFormatArgumentValue::FFormatArgumentValue(uint32 Value)
	: Formatted(FString::Printf(TEXT("%u"), Value))
{
}

FFormatArgumentValue::FFormatArgumentValue(double Value)
	: Formatted(FString::Printf(TEXT("%g"), Value))
{
}

FFormatArgumentValue::FFormatArgumentValue(float Value)
	: Formatted(FString::Printf(TEXT("%g"), static_cast<double>(Value)))
{
}

FString FFormatArgumentValue::ToFormattedString() const
{
	return Formatted;
}

FTextFormat::FTextFormat(const FText& InText)
	: Pattern(std::make_shared<const FText>(InText))
{
}

const FText& FTextFormat::GetSourceText() const
{
	return *Pattern;
}

TOptional<FString> FTextInspector::GetNamespace(const FText& Text)
{
	return Text.Data->Namespace;
}

TOptional<FString> FTextInspector::GetKey(const FText& Text)
{
	return Text.Data->Key;
}

const FString* FTextInspector::GetSourceString(const FText& Text)
{
	if (Text.Data->Source.IsSet())
	{
		return &Text.Data->Source.GetValue();
	}
	// A formatted text has no source of its own, so the search follows its pattern, through nested
	// formats if need be, and ends in null for plain text. The pointer refers into the shared
	// block and is valid only while a text holds that block.
	return Text.Data->Pattern != nullptr ? GetSourceString(*Text.Data->Pattern) : nullptr;
}

const FText* FTextInspector::GetFormatPattern(const FText& Text)
{
	return Text.Data->Pattern.get();
}
