// Copyright Tarnel Demo Editor contributors.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PlayKit
{
	enum class EWidgetVisibility : uint8_t;
	enum class EHostContent : uint8_t;
	enum class EToolkitMode : uint8_t;
	enum class EOpenedMethod : uint8_t;

	/** A value of the format and the word a scenario writes it with. */
	template<typename TValue>
	struct TWord
	{
		TValue Value;
		std::string_view Word;
	};

	/**
	 * The words of one enumeration of the format, in the order the format lists them: the reader, the writer, the
	 * checks' messages, the transcript and the model's account all take their words from one such table.
	 */
	template<typename TValue, std::size_t Count>
	struct TWordTable
	{
		std::array<TWord<TValue>, Count> Words;

		/** The word for a value. */
		constexpr std::string_view Of(const TValue Value) const
		{
			for (const TWord<TValue>& Word : Words)
			{
				if (Word.Value == Value)
				{
					return Word.Word;
				}
			}
			return {};
		}

		/** The value a word stands for, if it is one of the table's (exact spelling). */
		constexpr std::optional<TValue> Find(const std::string_view Text) const
		{
			for (const TWord<TValue>& Word : Words)
			{
				if (Word.Word == Text)
				{
					return Word.Value;
				}
			}
			return std::nullopt;
		}

		/** Every word, joined by the separator: "on or off", "Visible, Collapsed, ...". */
		std::string Join(const std::string_view Separator) const
		{
			std::string Text;
			for (const TWord<TValue>& Word : Words)
			{
				Text += (Text.empty() ? "" : std::string(Separator)) + std::string(Word.Word);
			}
			return Text;
		}
	};

	/** The format's value words (Scenario.cpp). */
	namespace Words
	{
		/** `ticker`, `play_world`, `editor`. */
		extern const TWordTable<bool, 2> OnOff;
		/** `notice`, `hint`. */
		extern const TWordTable<bool, 2> Shown;
		/** The `content` of `host`. */
		extern const TWordTable<EHostContent, 2> HostContent;
		/** The `mode` of an `opened` request. */
		extern const TWordTable<EToolkitMode, 2> ToolkitMode;
		/** The `method` of an `opened` request. */
		extern const TWordTable<EOpenedMethod, 2> OpenedMethod;
		/** A widget's visibility. */
		extern const TWordTable<EWidgetVisibility, 5> Visibility;
		/** No screen, no tile, no toolkit host. */
		extern const std::string_view None;
		/** `start: simulate`. */
		extern const std::string_view Simulate;
	}
}
