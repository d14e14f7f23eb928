// Copyright Tarnel Demo Editor contributors.
#include "LayoutText.h"

#include "StandIn/SlateLayout.h"
#include <cmath>

namespace
{
	/** Room for rounding in width comparisons. */
	constexpr double WidthTolerance = 1.0e-6;

	/** How many characters fit in Width; Width may be anything, the result is at least zero. */
	int32 CharactersThatFit(const double Width)
	{
		// Also catches NaN, which must not reach the cast below.
		if (!(Width > 0.0))
		{
			return 0;
		}
		const double Count = std::floor((Width + WidthTolerance) / StandIn::FLayoutFont::CharWidth);
		return Count >= static_cast<double>(MAX_int32) ? MAX_int32 : static_cast<int32>(Count);
	}

	// The tolerance lets a text fit in exactly its own measured width despite rounding, so
	// aligning a text to its desired size does not wrap it anew.
	bool Fits(const FString& Line, const double Width)
	{
		return StandIn::MeasureTextWidth(Line) <= Width + WidthTolerance;
	}

	/** Appends the lines of one paragraph (no line breaks in it) wrapped at WrapWidth. */
	void WrapParagraph(const FString& Paragraph, const double WrapWidth, TArray<FString>& OutLines)
	{
		// At least one character per chunk, or the loop that breaks long words would not advance.
		const int32 MaxChunk = FMath::Max(1, CharactersThatFit(WrapWidth));
		FString Line;
		bool bLineStarted = false;
		int32 WordStart = 0;
		// Runs once more when WordStart equals the length, so an empty paragraph or a trailing
		// space still yields an empty word.
		while (WordStart <= Paragraph.Len())
		{
			int32 WordEnd = WordStart;
			while (WordEnd < Paragraph.Len() && Paragraph[WordEnd] != TEXT(' '))
			{
				++WordEnd;
			}
			FString Word = Paragraph.Mid(WordStart, WordEnd - WordStart);
			WordStart = WordEnd + 1;

			// Empty words between repeated spaces are joined too, which preserves the spaces.
			const FString Joined = bLineStarted ? Line + TEXT(" ") + Word : Word;
			if (Fits(Joined, WrapWidth))
			{
				Line = Joined;
				bLineStarted = true;
				continue;
			}
			if (bLineStarted)
			{
				OutLines.Add(Line);
			}
			// A word wider than the line is broken between characters.
			while (!Fits(Word, WrapWidth))
			{
				// With room for 4 characters, "ab cdefghij" becomes "ab", "cdef" and "ghij"; the
				// last piece stays open for the next word.
				OutLines.Add(Word.Left(MaxChunk));
				Word = Word.RightChop(MaxChunk);
			}
			Line = Word;
			bLineStarted = true;
		}
		OutLines.Add(Line);
	}
}

namespace StandInLayoutText
{
	TArray<FString> BreakIntoLines(const FString& Text, const TOptional<double>& WrapWidth)
	{
		TArray<FString> Paragraphs;
		FString Current;
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			const TCHAR Character = Text[Index];
			if (Character == TEXT('\r') || Character == TEXT('\n'))
			{
				// The pair counts as one break, so "a\r\n\nb" gives "a", an empty line and "b".
				if (Character == TEXT('\r') && Index + 1 < Text.Len() && Text[Index + 1] == TEXT('\n'))
				{
					++Index;
				}
				Paragraphs.Add(Current);
				Current.Reset();
				continue;
			}
			// A tab becomes one space and so a place to wrap.
			Current.AppendChar(Character == TEXT('\t') ? TEXT(' ') : Character);
		}
		// Added even when empty, which guarantees at least one line.
		Paragraphs.Add(Current);

		if (!WrapWidth.IsSet())
		{
			return Paragraphs;
		}
		TArray<FString> Lines;
		for (const FString& Paragraph : Paragraphs)
		{
			WrapParagraph(Paragraph, WrapWidth.GetValue(), Lines);
		}
		return Lines;
	}

	bool EllipsizeLine(FString& Line, const double Width)
	{
		if (Fits(Line, Width))
		{
			return false;
		}
		const FString Ellipsis(StandIn::LayoutEllipsis);
		// In less room than the ellipsis needs, nothing is kept and the ellipsis alone remains.
		FString Kept = Line.Left(CharactersThatFit(Width - StandIn::MeasureTextWidth(Ellipsis)));
		while (Kept.Len() > 0 && Kept[Kept.Len() - 1] == TEXT(' '))
		{
			Kept = Kept.LeftChop(1);
		}
		Line = Kept + Ellipsis;
		return true;
	}
}

namespace StandIn
{
	// Every character has the same width, so the length decides.
	double MeasureTextWidth(const FString& Line)
	{
		return static_cast<double>(Line.Len()) * FLayoutFont::CharWidth;
	}
}
