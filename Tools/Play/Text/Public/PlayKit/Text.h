// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/**
 * The text helpers every layer of the runner writes its words with: letter case, quoting, lists, suggestions,
 * UTF-8, and the passage between the engine's texts and the runner's.
 */
namespace PlayKit::Text
{
	/**
	 * The text with ASCII letters in lower case: names compare as the engine's names do, ignoring case (of
	 * ASCII letters only, as the engine folds them).
	 */
	std::string Fold(std::string_view Text);

	/** The text in single quotes, shortened when long: how a message quotes what was written. */
	std::string Quote(std::string_view Text);

	/**
	 * " (did you mean 'X'?)" for the known name closest to Typed, ignoring letter case, when it is close
	 * (an edit distance of at most 2, or of at most a third of Typed's length); empty otherwise. A close
	 * name that begins with Typed comes before any other ('shirt4' suggests 'shirt4b' over 'shirt1').
	 */
	std::string DidYouMean(std::string_view Typed, const std::vector<std::string_view>& Known);

	/** A demo's text in double quotes, as the transcript and the accounts print it; line breaks and quotes escaped. */
	std::string QuoteText(const std::string& Text);

	/** Names as a list: "[A, B]". */
	std::string JoinNames(const std::vector<std::string>& Names);

	/** One line of a printed state or account: the label in its column, then the text. */
	std::string MakeLabelLine(const std::string& Indent, const std::string& Label, const std::string& Text);

	/** "1 check", "2 checks". */
	std::string CountOf(int64 Count, const char* Singular, const char* Plural);

	/** The engine's text from UTF-8, and back. */
	FString ToFString(const std::string& Text);
	std::string ToStd(const FString& Text);

	/** A well-formed UTF-8 sequence: its length in bytes and the code point it encodes. */
	struct FUtf8Character
	{
		std::size_t Length = 0;
		uint32_t CodePoint = 0;
	};

	/**
	 * The character that starts at Text[Index]; none when the bytes there are not well-formed UTF-8 (a stray
	 * continuation byte, a cut sequence, an overlong form, a UTF-16 surrogate or a code point past U+10FFFF).
	 */
	std::optional<FUtf8Character> DecodeUtf8(std::string_view Text, std::size_t Index);
}
