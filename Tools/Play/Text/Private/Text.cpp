// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/Text.h"

#include "StandIn/Strings.h"

#include <algorithm>

namespace PlayKit::Text
{
	namespace
	{
		constexpr std::size_t MaxQuotedLength = 60;

		/**
		 * The lower-case form of a letter beyond ASCII whose case the engine does not fold (Latin-1, Latin
		 * Extended-A, Greek and Cyrillic capitals); the code point itself otherwise. Only for telling a writer
		 * that two names differ in the case of such letters, never for comparing names.
		 */
		uint32_t LowerBeyondAscii(const uint32_t CodePoint)
		{
			if ((CodePoint >= 0xC0 && CodePoint <= 0xDE && CodePoint != 0xD7) || (CodePoint >= 0x391 && CodePoint <= 0x3AB) || (CodePoint >= 0x410 && CodePoint <= 0x42F))
			{
				return CodePoint + 0x20;
			}
			if (CodePoint >= 0x400 && CodePoint <= 0x40F)
			{
				return CodePoint + 0x50;
			}
			if (CodePoint >= 0x100 && CodePoint <= 0x17F && CodePoint != 0x130 && CodePoint != 0x131 && CodePoint != 0x138 && CodePoint != 0x149 && CodePoint != 0x178 && CodePoint != 0x17F)
			{
				// Pairs of capital and small letter; from U+0139 to U+0148 and from U+0179 the capital is the odd one.
				const bool bOddCapital = (CodePoint >= 0x139 && CodePoint <= 0x148) || CodePoint >= 0x179;
				return (CodePoint % 2 == 1) == bOddCapital ? CodePoint + 1 : CodePoint;
			}
			return CodePoint;
		}

		/** Whether two names differ only in the case of letters beyond ASCII (which names do not ignore). */
		bool DiffersInCaseBeyondAscii(const std::string_view Left, const std::string_view Right)
		{
			std::size_t LeftIndex = 0;
			std::size_t RightIndex = 0;
			bool bDiffers = false;
			while (LeftIndex < Left.size() && RightIndex < Right.size())
			{
				const std::optional<FUtf8Character> LeftCharacter = DecodeUtf8(Left, LeftIndex);
				const std::optional<FUtf8Character> RightCharacter = DecodeUtf8(Right, RightIndex);
				if (!LeftCharacter.has_value() || !RightCharacter.has_value())
				{
					return false;
				}
				const uint32_t LeftPoint = LeftCharacter->CodePoint;
				const uint32_t RightPoint = RightCharacter->CodePoint;
				if (LeftPoint != RightPoint)
				{
					const bool bAscii = LeftPoint < 0x80 && RightPoint < 0x80;
					if (bAscii ? Fold(Left.substr(LeftIndex, 1)) != Fold(Right.substr(RightIndex, 1)) : LowerBeyondAscii(LeftPoint) != LowerBeyondAscii(RightPoint))
					{
						return false;
					}
					bDiffers = bDiffers || !bAscii;
				}
				LeftIndex += LeftCharacter->Length;
				RightIndex += RightCharacter->Length;
			}
			return bDiffers && LeftIndex == Left.size() && RightIndex == Right.size();
		}
	}

	std::string Fold(const std::string_view Text)
	{
		std::string Result(Text);
		for (char& Character : Result)
		{
			if (Character >= 'A' && Character <= 'Z')
			{
				Character = static_cast<char>(Character - 'A' + 'a');
			}
		}
		return Result;
	}

	std::string Quote(const std::string_view Text)
	{
		if (Text.size() <= MaxQuotedLength)
		{
			return "'" + std::string(Text) + "'";
		}
		// Cut on a character boundary, so that the message stays UTF-8.
		std::size_t Cut = MaxQuotedLength - 3;
		while (Cut > 0 && (static_cast<unsigned char>(Text[Cut]) & 0xC0) == 0x80)
		{
			--Cut;
		}
		return "'" + std::string(Text.substr(0, Cut)) + "...'";
	}

	std::string DidYouMean(const std::string_view Typed, const std::vector<std::string_view>& Known)
	{
		const std::string Word = Fold(Typed);
		const auto IsClose = [&Word](const std::size_t Distance)
		{
			return Distance > 0 && Distance < Word.size() && (Distance <= 2 || Distance * 3 <= Word.size());
		};
		// The closest name of all, and the closest of those that begin with what was typed: a name cut short
		// ('shirt4' for 'shirt4b') is a likelier slip than a wrong character ('shirt1').
		std::size_t Best = std::string::npos;
		std::string_view BestName;
		std::size_t BestStart = std::string::npos;
		std::string_view BestStartName;
		std::vector<std::size_t> Row;
		for (const std::string_view Name : Known)
		{
			// Levenshtein distance, one row at a time.
			const std::string Candidate = Fold(Name);
			Row.resize(Candidate.size() + 1);
			for (std::size_t Index = 0; Index <= Candidate.size(); ++Index)
			{
				Row[Index] = Index;
			}
			for (std::size_t Position = 1; Position <= Word.size(); ++Position)
			{
				std::size_t Diagonal = Row[0];
				Row[0] = Position;
				for (std::size_t Index = 1; Index <= Candidate.size(); ++Index)
				{
					const std::size_t Above = Row[Index];
					Row[Index] = std::min({Above + 1, Row[Index - 1] + 1, Diagonal + (Word[Position - 1] == Candidate[Index - 1] ? 0 : 1)});
					Diagonal = Above;
				}
			}
			if (Row.back() < Best)
			{
				Best = Row.back();
				BestName = Name;
			}
			if (Row.back() < BestStart && Candidate.starts_with(Word) && IsClose(Row.back()))
			{
				BestStart = Row.back();
				BestStartName = Name;
			}
		}
		// A name that matches but for letter case gets no suggestion.
		if (Best == 0)
		{
			return std::string();
		}
		if (DiffersInCaseBeyondAscii(Typed, BestName))
		{
			return " (did you mean " + Quote(BestName) + "? names ignore the case of ASCII letters only)";
		}
		if (BestStart != std::string::npos)
		{
			return " (did you mean " + Quote(BestStartName) + "?)";
		}
		return IsClose(Best) ? " (did you mean " + Quote(BestName) + "?)" : std::string();
	}

	std::string QuoteText(const std::string& Text)
	{
		std::string Result = "\"";
		for (const char Character : Text)
		{
			if (Character == '\n')
			{
				Result += "\\n";
			}
			else if (Character == '"')
			{
				Result += "\\\"";
			}
			else
			{
				Result += Character;
			}
		}
		return Result + "\"";
	}

	std::string JoinNames(const std::vector<std::string>& Names)
	{
		std::string Result = "[";
		for (size_t Index = 0; Index < Names.size(); ++Index)
		{
			Result += (Index > 0 ? ", " : "") + Names[Index];
		}
		return Result + "]";
	}

	std::string MakeLabelLine(const std::string& Indent, const std::string& Label, const std::string& Text)
	{
		// Labels line up in a column one wider than the longest ("empty text").
		const size_t LabelWidth = 11;
		std::string Padded = Label;
		Padded.resize(std::max(LabelWidth, Padded.size() + 1), ' ');
		return Indent + Padded + Text + "\n";
	}

	std::string CountOf(const int64 Count, const char* const Singular, const char* const Plural)
	{
		return std::to_string(Count) + " " + (Count == 1 ? Singular : Plural);
	}

	FString ToFString(const std::string& Text)
	{
		return StandIn::FromUtf8(Text);
	}

	std::string ToStd(const FString& Text)
	{
		return StandIn::ToUtf8(Text);
	}

	std::optional<FUtf8Character> DecodeUtf8(const std::string_view Text, const std::size_t Index)
	{
		const unsigned char Lead = static_cast<unsigned char>(Text[Index]);
		FUtf8Character Character;
		if (Lead < 0x80)
		{
			return FUtf8Character{1, Lead};
		}
		else if (Lead >= 0xC2 && Lead <= 0xDF)
		{
			Character = {2, static_cast<uint32_t>(Lead & 0x1F)};
		}
		else if (Lead >= 0xE0 && Lead <= 0xEF)
		{
			Character = {3, static_cast<uint32_t>(Lead & 0x0F)};
		}
		else if (Lead >= 0xF0 && Lead <= 0xF4)
		{
			Character = {4, static_cast<uint32_t>(Lead & 0x07)};
		}
		else
		{
			return std::nullopt;
		}
		if (Index + Character.Length > Text.size())
		{
			return std::nullopt;
		}
		for (std::size_t Offset = 1; Offset < Character.Length; ++Offset)
		{
			const unsigned char Next = static_cast<unsigned char>(Text[Index + Offset]);
			if ((Next & 0xC0) != 0x80)
			{
				return std::nullopt;
			}
			Character.CodePoint = (Character.CodePoint << 6) | (Next & 0x3F);
		}
		const uint32_t Code = Character.CodePoint;
		const bool bOverlong = (Character.Length == 3 && Code < 0x800) || (Character.Length == 4 && Code < 0x10000);
		if (bOverlong || (Code >= 0xD800 && Code <= 0xDFFF) || Code > 0x10FFFF)
		{
			return std::nullopt;
		}
		return Character;
	}
}
