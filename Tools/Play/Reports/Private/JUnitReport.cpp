// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/JUnitReport.h"

#include "PlayKit/Text.h"

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <utility>

namespace PlayKit
{
	namespace
	{
		/** The length of the character at Text[Index], or 0 when it is not well-formed UTF-8 or not allowed in XML. */
		size_t XmlCharacterLength(const std::string_view Text, const size_t Index)
		{
			const std::optional<Text::FUtf8Character> Character = Text::DecodeUtf8(Text, Index);
			// U+FFFE and U+FFFF are not allowed in XML.
			if (!Character.has_value() || Character->CodePoint == 0xFFFE || Character->CodePoint == 0xFFFF)
			{
				return 0;
			}
			return Character->Length;
		}

		/** A testcase: a checked key, a step that could not be carried out, or a file that could not be used. */
		struct FCase
		{
			std::string Name;
			/** "failure", "error" or "skipped"; empty when it passed. */
			const char* Kind = "";
			std::vector<FFailureLine> Lines;
			double Seconds = 0.0;
		};

		/** A testsuite: a file, its testcases, and the lines that belong to none (follow-on failures of steps). */
		struct FSuite
		{
			const FFileReport* File = nullptr;
			std::vector<FCase> Cases;
			std::vector<FFailureLine> Other;
			int64_t Failures = 0;
			int64_t Errors = 0;
			int64_t Skipped = 0;
		};

		/** A key or a step as a testcase: failed when it counted a failure, skipped when its failures point back. */
		FCase MakeCase(std::string Name, const FUnitResult& Unit)
		{
			FCase Case{std::move(Name), "", Unit.Failures, Unit.Seconds};
			Case.Kind = Unit.bFailed ? "failure" : (Unit.Failures.empty() ? "" : "skipped");
			return Case;
		}

		std::string LineName(const int32_t Line, const std::string& What)
		{
			return Line > 0 ? "line " + std::to_string(Line) + ": " + What : What;
		}

		/**
		 * One testcase per checked key and per step that counted a failure, so that a suite counts as the
		 * runner's closing line does: its tests are the checks and the failed steps, its failures the failed.
		 */
		FSuite MakeSuite(const FFileReport& File)
		{
			FSuite Suite;
			Suite.File = &File;
			if (!File.Error.empty())
			{
				Suite.Cases.push_back(FCase{"file", "error", {FFailureLine{File.Error, ""}}, File.Seconds});
				Suite.Errors = 1;
				return Suite;
			}
			for (const FStepResult& Step : File.Result.Steps)
			{
				for (const FCheckResult& Check : Step.Checks)
				{
					Suite.Cases.push_back(MakeCase(LineName(Check.Line, Check.Key), Check));
				}
				if (Step.bFailed)
				{
					Suite.Cases.push_back(MakeCase(LineName(Step.Line, Step.Text), Step));
				}
				else
				{
					Suite.Other.insert(Suite.Other.end(), Step.Failures.begin(), Step.Failures.end());
				}
			}
			for (const FCase& Case : Suite.Cases)
			{
				const std::string_view Kind = Case.Kind;
				Suite.Failures += Kind == "failure" ? 1 : 0;
				Suite.Skipped += Kind == "skipped" ? 1 : 0;
			}
			return Suite;
		}

		/** The failure lines alone, one a line. */
		std::string JoinLines(const std::vector<FFailureLine>& Lines)
		{
			std::string Text;
			for (const FFailureLine& Line : Lines)
			{
				Text += (Text.empty() ? "" : "\n") + Line.Text;
			}
			return Text;
		}

		/** The failure lines, each with the account printed under it, as the transcript shows them. */
		std::string JoinWithAccounts(const std::vector<FFailureLine>& Lines)
		{
			std::string Text;
			for (const FFailureLine& Line : Lines)
			{
				Text += Line.Text + "\n" + Line.Account;
			}
			while (!Text.empty() && Text.back() == '\n')
			{
				Text.pop_back();
			}
			return Text;
		}

		/** Seconds as the time attributes give them ("0.012345"). */
		std::string FormatSeconds(const double Seconds)
		{
			char Text[32];
			std::snprintf(Text, sizeof(Text), "%.6f", Seconds);
			return Text;
		}
	}

	std::string EscapeXml(const std::string_view Text)
	{
		std::string Result;
		Result.reserve(Text.size());
		size_t Index = 0;
		while (Index < Text.size())
		{
			const char Character = Text[Index];
			const size_t Length = XmlCharacterLength(Text, Index);
			if (Length == 0)
			{
				Result += "\xEF\xBF\xBD";
				++Index;
				continue;
			}
			if (Length > 1)
			{
				Result.append(Text.substr(Index, Length));
				Index += Length;
				continue;
			}
			switch (Character)
			{
			case '&':
				Result += "&amp;";
				break;
			case '<':
				Result += "&lt;";
				break;
			case '>':
				Result += "&gt;";
				break;
			case '"':
				Result += "&quot;";
				break;
			case '\'':
				Result += "&apos;";
				break;
			case '\t':
				Result += "&#9;";
				break;
			case '\n':
				Result += "&#10;";
				break;
			case '\r':
				Result += "&#13;";
				break;
			default:
				if (static_cast<unsigned char>(Character) < 0x20)
				{
					char Escaped[8];
					std::snprintf(Escaped, sizeof(Escaped), "\\u%04X", static_cast<unsigned>(Character));
					Result += Escaped;
				}
				else
				{
					Result += Character;
				}
				break;
			}
			++Index;
		}
		return Result;
	}

	void WriteJUnitReport(std::ostream& Stream, const std::vector<FFileReport>& Files)
	{
		std::vector<FSuite> Suites;
		int64_t Tests = 0;
		int64_t Failures = 0;
		int64_t Errors = 0;
		double Seconds = 0.0;
		for (const FFileReport& File : Files)
		{
			const FSuite& Suite = Suites.emplace_back(MakeSuite(File));
			Tests += static_cast<int64_t>(Suite.Cases.size());
			Failures += Suite.Failures;
			Errors += Suite.Errors;
			Seconds += File.Seconds;
		}

		Stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
		Stream << "<testsuites name=\"tarnel-play\" tests=\"" << Tests << "\" failures=\"" << Failures << "\" errors=\"" << Errors << "\" time=\""
			   << FormatSeconds(Seconds) << "\">\n";
		for (const FSuite& Suite : Suites)
		{
			const std::string Name = EscapeXml(Suite.File->File);
			Stream << "  <testsuite name=\"" << Name << "\" tests=\"" << Suite.Cases.size() << "\" failures=\"" << Suite.Failures << "\" errors=\""
				   << Suite.Errors << "\" skipped=\"" << Suite.Skipped << "\" time=\"" << FormatSeconds(Suite.File->Seconds) << "\">\n";
			for (const FCase& Case : Suite.Cases)
			{
				Stream << "    <testcase name=\"" << EscapeXml(Case.Name) << "\" classname=\"" << Name << "\" time=\"" << FormatSeconds(Case.Seconds) << "\"";
				const std::string_view Kind = Case.Kind;
				if (Kind.empty())
				{
					Stream << "/>\n";
					continue;
				}
				const std::string Message = EscapeXml(JoinLines(Case.Lines));
				Stream << ">\n      <" << Kind << " message=\"" << Message << "\"";
				if (Kind == "skipped")
				{
					Stream << "/>\n";
				}
				else
				{
					Stream << ">" << EscapeXml(JoinWithAccounts(Case.Lines)) << "</" << Kind << ">\n";
				}
				Stream << "    </testcase>\n";
			}
			// The warnings, then the lines of steps that count nothing.
			std::string Output;
			for (const std::string& Warning : Suite.File->Result.Warnings)
			{
				Output += (Output.empty() ? "" : "\n") + Warning;
			}
			if (!Suite.Other.empty())
			{
				Output += (Output.empty() ? "" : "\n") + JoinWithAccounts(Suite.Other);
			}
			if (!Output.empty())
			{
				Stream << "    <system-out>" << EscapeXml(Output) << "</system-out>\n";
			}
			Stream << "  </testsuite>\n";
		}
		Stream << "</testsuites>\n";
	}
}
