// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/JUnitReport.h"

#include <cstdint>
#include <cstdio>
#include <ostream>

namespace PlayKit
{
	namespace
	{
		/** The length of the UTF-8 sequence at Text[Index], or 0 when it is not a well-formed one. */
		size_t Utf8SequenceLength(const std::string_view Text, const size_t Index)
		{
			// The byte is made unsigned first: where char is signed, bytes from 0x80 up would be
			// negative and fail every range test below.
			const unsigned char Lead = static_cast<unsigned char>(Text[Index]);
			size_t Length = 0;
			uint32_t Code = 0;
			if (Lead < 0x80)
			{
				return 1;
			}
			else if (Lead >= 0xC2 && Lead <= 0xDF)
			{
				// Leads 0xC0 and 0xC1 are left out of this range because they could only encode
				// ASCII in two bytes. That is why the overlong test below needs no case for length
				// 2.
				Length = 2;
				Code = Lead & 0x1F;
			}
			else if (Lead >= 0xE0 && Lead <= 0xEF)
			{
				Length = 3;
				Code = Lead & 0x0F;
			}
			else if (Lead >= 0xF0 && Lead <= 0xF4)
			{
				Length = 4;
				Code = Lead & 0x07;
			}
			else
			{
				// Reached by a continuation byte with no lead before it (0x80 to 0xBF), by 0xC0
				// and 0xC1, and by 0xF5 and above.
				return 0;
			}
			// A sequence cut off by the end of the text is refused here, before the loop could
			// read past the end.
			if (Index + Length > Text.size())
			{
				return 0;
			}
			for (size_t Offset = 1; Offset < Length; ++Offset)
			{
				const unsigned char Next = static_cast<unsigned char>(Text[Index + Offset]);
				if ((Next & 0xC0) != 0x80)
				{
					return 0;
				}
				// Each continuation byte adds six bits. For E2 82 AC the code goes from 0x02 to
				// 0x82 to 0x20AC.
				Code = (Code << 6) | (Next & 0x3F);
			}
			// E0 80 80 decodes to 0, which is below 0x800 and so overlong. At the other end, F4 90
			// 80 80 passes the lead test but gives 0x110000, which the upper limit below refuses.
			const bool bOverlong = (Length == 3 && Code < 0x800) || (Length == 4 && Code < 0x10000);
			// Surrogates are not characters; U+FFFE and U+FFFF are not allowed in XML.
			const bool bNotXml = (Code >= 0xD800 && Code <= 0xDFFF) || Code == 0xFFFE || Code == 0xFFFF || Code > 0x10FFFF;
			return bOverlong || bNotXml ? 0 : Length;
		}

		// Kind and Messages must be set together: WriteJUnitReport decides by Messages whether to
		// write a child element, and uses Kind as that element's name.
		struct FCaseOutcome
		{
			std::string Name;
			/** "failure" or "error"; empty when the case passed. */
			const char* Kind = "";
			std::vector<std::string> Messages;
		};

		std::string JoinLines(const std::vector<std::string>& Lines)
		{
			std::string Text;
			for (const std::string& Line : Lines)
			{
				Text += (Text.empty() ? "" : "\n") + Line;
			}
			return Text;
		}

		std::vector<FCaseOutcome> CollectCases(const FFileReport& File)
		{
			std::vector<FCaseOutcome> Cases;
			if (!File.Error.empty())
			{
				// An unusable file becomes a single case, so it shows in the report as an error
				// and not as a suite without tests.
				Cases.push_back(FCaseOutcome{"file", "error", {File.Error}});
				return Cases;
			}
			for (const FStepResult& Step : File.Result.Steps)
			{
				// Steps that only act are reported when they fail; expect steps are reported
				// either way. The test count is therefore not the number of steps.
				if (!Step.bExpect && Step.Failures.empty())
				{
					continue;
				}
				FCaseOutcome& Case = Cases.emplace_back();
				Case.Name = Step.Line > 0 ? "line " + std::to_string(Step.Line) + ": " + (Step.bExpect ? Step.Keys : Step.Text) : Step.Text;
				Case.Kind = Step.Failures.empty() ? "" : "failure";
				Case.Messages = Step.Failures;
			}
			return Cases;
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
			const size_t Length = Utf8SequenceLength(Text, Index);
			if (Length == 0)
			{
				// This is U+FFFD in UTF-8. Only one byte is skipped, so reading resumes at the
				// next good character: E2 82 followed by "A" gives two replacements and then "A".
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
			// Tabs and line breaks are written as character references because an XML parser turns
			// literal ones in an attribute into spaces, and the messages go into an attribute.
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

	// Works in two passes, because the totals stand in the root element's opening tag, ahead of
	// the suites they sum up.
	void WriteJUnitReport(std::ostream& Stream, const std::vector<FFileReport>& Files)
	{
		struct FSuite
		{
			// Points into the caller's Files, which outlives the local list of suites.
			const FFileReport* File;
			std::vector<FCaseOutcome> Cases;
			int32_t Failures = 0;
			int32_t Errors = 0;
		};
		std::vector<FSuite> Suites;
		int64_t Tests = 0;
		int64_t Failures = 0;
		int64_t Errors = 0;
		for (const FFileReport& File : Files)
		{
			FSuite& Suite = Suites.emplace_back(FSuite{&File, CollectCases(File)});
			for (const FCaseOutcome& Case : Suite.Cases)
			{
				// Kind is a C string; the view makes this compare the characters and not the
				// addresses.
				Suite.Failures += std::string_view(Case.Kind) == "failure" ? 1 : 0;
				Suite.Errors += std::string_view(Case.Kind) == "error" ? 1 : 0;
			}
			Tests += static_cast<int64_t>(Suite.Cases.size());
			Failures += Suite.Failures;
			Errors += Suite.Errors;
		}

		Stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
		Stream << "<testsuites name=\"tarnel-play\" tests=\"" << Tests << "\" failures=\"" << Failures << "\" errors=\"" << Errors << "\">\n";
		for (const FSuite& Suite : Suites)
		{
			const std::string Name = EscapeXml(Suite.File->File);
			Stream << "  <testsuite name=\"" << Name << "\" tests=\"" << Suite.Cases.size() << "\" failures=\"" << Suite.Failures
				   << "\" errors=\"" << Suite.Errors << "\">\n";
			for (const FCaseOutcome& Case : Suite.Cases)
			{
				Stream << "    <testcase name=\"" << EscapeXml(Case.Name) << "\" classname=\"" << Name << "\"";
				if (Case.Messages.empty())
				{
					Stream << "/>\n";
					continue;
				}
				// Messages are joined before escaping, so the breaks between them become
				// references too and survive in the attribute.
				const std::string Message = EscapeXml(JoinLines(Case.Messages));
				Stream << ">\n      <" << Case.Kind << " message=\"" << Message << "\">" << Message << "</" << Case.Kind << ">\n    </testcase>\n";
			}
			Stream << "  </testsuite>\n";
		}
		Stream << "</testsuites>\n";
	}
}
