// Copyright Tarnel Demo Editor contributors.

#pragma once

#include "PlayKit/FormatForms.h"
#include "PlayKit/Scenario.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/**
 * The steps of a scenario and the keys of its expect steps, one row per keyword: the keyword, how the step is
 * written, what it means, the form of its value, how it is read and how its value is written back. The rows are
 * the only place a keyword is spelled; the reader, the writer, the transcript, the player's messages and the
 * schema all take it from here.
 */
namespace PlayKit
{
	class FScenarioParser;

	namespace Yaml
	{
		struct FNode;
	}

	/** How a step is written: whether it stands alone, takes a value, or may do either. */
	enum class EStepForm : uint8_t
	{
		Word,
		Value,
		WordOrValue,
	};

	/** A step of the format. */
	struct FStepRow
	{
		std::string_view Keyword;
		EStepForm Form;
		/** How its value is written, for messages ("SCREEN", "{screen: S, widget: W}"); empty for a plain word. */
		std::string_view Usage;
		/** What the step does, as the format's table of steps tells it: each of its forms, then its meaning. */
		std::string_view Description;
		/** The form of its value, null for a step written as its plain word. */
		const FForm& (*Value)();
		/** Makes the step from its value, null for a step written as its plain word. */
		FStepAction (*Read)(FScenarioParser& Parser, const Yaml::FNode* Value, const std::string& Context);
		/** The text of the step's value; empty when the step is written as its plain word. */
		std::string (*Write)(const FStepAction& Action);
		/** The alternative of FStepAction that the row reads and writes. */
		std::size_t Alternative;
	};

	/** A key of an expect step. */
	struct FCheckRow
	{
		std::string_view Key;
		/** When it holds, as the format's table of expectations tells it: its form, then its meaning. */
		std::string_view Description;
		/** The form of its value. */
		const FForm& (*Value)();
		FCheck (*Read)(FScenarioParser& Parser, const Yaml::FNode& Value, const std::string& Context);
		/** The text of the key's value. */
		std::string (*Write)(const FCheck& Check);
		/** The alternative of FCheck that the row reads and writes. */
		std::size_t Alternative;
	};

	/** Every step, in the order the format lists them (StepRows.cpp). */
	std::span<const FStepRow> GetStepRows();

	/** Every key of an expect step, in the order the format lists them (CheckRows.cpp). */
	std::span<const FCheckRow> GetCheckRows();

	/** The row of a step; every kind of step has exactly one. */
	const FStepRow& GetStepRow(const FStepAction& Action);

	/** The row of an expectation; every kind of expectation has exactly one. */
	const FCheckRow& GetCheckRow(const FCheck& Check);

	/** The keyword of a kind of step, for the player's messages. */
	template<typename TStep>
	std::string_view GetStepKeywordOf()
	{
		return GetStepRow(FStepAction(std::in_place_type<TStep>)).Keyword;
	}

	namespace FormatRows
	{
		/** The index of T among a variant's alternatives (the variant's size when it is none of them). */
		template<typename T, typename TVariant>
		struct TIndexIn;

		template<typename T, typename... TAlternatives>
		struct TIndexIn<T, std::variant<TAlternatives...>>
		{
			static constexpr std::size_t Value = []()
			{
				constexpr bool Same[] = {std::is_same_v<T, TAlternatives>...};
				std::size_t Index = 0;
				while (Index < sizeof...(TAlternatives) && !Same[Index])
				{
					++Index;
				}
				return Index;
			}();
		};

		/** True when every alternative of the variant has exactly one row. */
		template<typename TRow, std::size_t Count>
		constexpr bool CoversEachAlternativeOnce(const TRow (&Rows)[Count], const std::size_t Alternatives)
		{
			for (std::size_t Alternative = 0; Alternative < Alternatives; ++Alternative)
			{
				std::size_t Found = 0;
				for (const TRow& Row : Rows)
				{
					Found += Row.Alternative == Alternative ? 1 : 0;
				}
				if (Found != 1)
				{
					return false;
				}
			}
			return true;
		}

		/** The row at the alternative's index: the tables are checked to hold one row per alternative. */
		template<typename TRow>
		const TRow& FindByAlternative(const std::span<const TRow> Rows, const std::size_t Alternative)
		{
			for (const TRow& Row : Rows)
			{
				if (Row.Alternative == Alternative)
				{
					return Row;
				}
			}
			return Rows.front();
		}
	}
}
