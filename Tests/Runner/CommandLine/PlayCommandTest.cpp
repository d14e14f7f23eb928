// Copyright Tarnel Demo Editor contributors.

#include "PlayKit/DemoContract.h"
#include "PlayKit/JUnitReport.h"

#include "ScenarioTestSupport.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
	namespace fs = std::filesystem;

	/** What a run of tarnel-play came to. */
	struct FRun
	{
		int Status = -1;
		std::string Out;
		std::string Err;
	};

	std::string ReadWhole(const fs::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		std::ostringstream Text;
		Text << Stream.rdbuf();
		return Text.str();
	}

	std::vector<std::string> SplitLines(const std::string& Text)
	{
		std::vector<std::string> Lines;
		std::istringstream Stream(Text);
		for (std::string Line; std::getline(Stream, Line);)
		{
			Lines.push_back(Line);
		}
		return Lines;
	}

	/** A line as a case expects it: exactly, or by its start when the expected line ends in "...". */
	bool LineMatches(const std::string& Found, const std::string& Expected)
	{
		const std::string Ellipsis = "...";
		if (Expected.size() >= Ellipsis.size() && Expected.compare(Expected.size() - Ellipsis.size(), Ellipsis.size(), Ellipsis) == 0)
		{
			return Found.compare(0, Expected.size() - Ellipsis.size(), Expected, 0, Expected.size() - Ellipsis.size()) == 0;
		}
		return Found == Expected;
	}

	/** Whether Expected's lines appear among Found's in order (and are all of them when bOnly is set). */
	::testing::AssertionResult HasLines(const std::string& Found, const std::vector<std::string>& Expected, const bool bOnly)
	{
		const std::vector<std::string> Lines = SplitLines(Found);
		if (bOnly && Lines.size() != Expected.size())
		{
			return ::testing::AssertionFailure() << Expected.size() << " lines expected, found:\n"
												 << Found;
		}
		size_t Next = 0;
		for (const std::string& Wanted : Expected)
		{
			while (Next < Lines.size() && !LineMatches(Lines[Next], Wanted))
			{
				++Next;
			}
			if (Next == Lines.size())
			{
				return ::testing::AssertionFailure() << "no line '" << Wanted << "' (in this order) in:\n"
													 << Found;
			}
			++Next;
		}
		return ::testing::AssertionSuccess();
	}

	/** A temporary folder for one test, removed after it. */
	class FPlayCommandTest : public ::testing::Test
	{
	protected:
		fs::path Folder;

		void SetUp() override
		{
			const ::testing::TestInfo* const Info = ::testing::UnitTest::GetInstance()->current_test_info();
			std::string Name = std::string(Info->test_suite_name()) + "-" + Info->name();
			for (char& Character : Name)
			{
				Character = Character == '/' ? '-' : Character;
			}
			Folder = fs::temp_directory_path() / ("tarnel-play-test-" + std::to_string(getpid()) + "-" + Name);
			fs::remove_all(Folder);
			fs::create_directories(Folder / "work");
		}

		void TearDown() override
		{
			std::error_code Ignored;
			fs::remove_all(Folder, Ignored);
		}

		void WriteFile(const std::string& Name, const std::string& Text) const
		{
			const fs::path Path = Folder / "work" / Name;
			fs::create_directories(Path.parent_path());
			std::ofstream(Path, std::ios::binary) << Text;
		}

		/** Runs the built tarnel-play in the work folder, with stdout and stderr kept apart. */
		FRun Play(const std::vector<std::string>& Arguments) const
		{
			const fs::path OutPath = Folder / "stdout";
			const fs::path ErrPath = Folder / "stderr";
			std::vector<std::string> Words = {TARNEL_PLAY_PROGRAM};
			Words.insert(Words.end(), Arguments.begin(), Arguments.end());
			std::vector<char*> Argv;
			for (std::string& Word : Words)
			{
				Argv.push_back(Word.data());
			}
			Argv.push_back(nullptr);
			const std::string WorkFolder = (Folder / "work").string();
			const pid_t Child = fork();
			if (Child == 0)
			{
				const int Out = open(OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
				const int Err = open(ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
				if (Out < 0 || Err < 0 || dup2(Out, 1) < 0 || dup2(Err, 2) < 0 || chdir(WorkFolder.c_str()) != 0)
				{
					_exit(126);
				}
				execv(Argv[0], Argv.data());
				_exit(127);
			}
			FRun Run;
			int WaitStatus = 0;
			if (Child > 0 && waitpid(Child, &WaitStatus, 0) == Child && WIFEXITED(WaitStatus))
			{
				Run.Status = WEXITSTATUS(WaitStatus);
			}
			Run.Out = ReadWhole(OutPath);
			Run.Err = ReadWhole(ErrPath);
			return Run;
		}
	};

	// Files that need no content: the ticker is off while no play session runs.
	const char* const Passing = "name: passes\nsteps:\n  - expect: {ticker: off}\n";
	const char* const Failing = "name: fails\nsteps:\n  - expect: {ticker: on}\n";
	const char* const TwoChecks = "steps:\n  - expect: {ticker: off, attached: none}\n";
	const char* const NoExpect = "steps:\n  - tick\n";
	const char* const NoSteps = "name: nothing to play\n";
	const char* const EmptySteps = "name: nothing to play\nsteps: []\n";
	const char* const NotYaml = "steps: [\n";
	/** An expect step that checks nothing (a warning), then one that holds. */
	const char* const Warned = "steps:\n  - expect: {}\n  - expect: {ticker: off}\n";
	/** A step that cannot be carried out, then an expect step that holds. */
	const char* const FailedStep = "steps:\n  - end\n  - expect: {ticker: off}\n";

	/** A screen the panel attaches to, with nothing in its list: the hint is shown. */
	std::string PanelScreen()
	{
		using namespace DemoContract;
		return std::string("classes:\n  WBP_Catalogue_C: {super: UserWidget}\nscreens:\n  catalogue:\n    class: WBP_Catalogue_C\n    tree:\n") + "      - {name: "
			+ InspectorHost + ", class: NativeWidgetHost}\n" + "      - {name: " + CatalogList + ", class: TileView}\n";
	}

	/** Files, arguments, and what the run must come to. */
	struct FCommandCase
	{
		const char* Name;
		std::vector<std::pair<std::string, std::string>> Files;
		std::vector<std::string> Arguments;
		int Status;
		/** Lines of stdout, in order ("..." at the end: a line that starts so); all of them when bOnlyOut. */
		std::vector<std::string> Out;
		bool bOnlyOut;
		/** Lines of stderr, in order; always all of them. */
		std::vector<std::string> Err;
	};

	std::ostream& operator<<(std::ostream& Stream, const FCommandCase& Case)
	{
		return Stream << Case.Name;
	}
}

class FPlayCommandCases : public FPlayCommandTest, public ::testing::WithParamInterface<FCommandCase>
{
};

TEST_P(FPlayCommandCases, ExitsAndPrintsAsDocumented)
{
	const FCommandCase& Case = GetParam();
	for (const auto& [Name, Text] : Case.Files)
	{
		WriteFile(Name, Text);
	}
	const FRun Run = Play(Case.Arguments);
	EXPECT_EQ(Run.Status, Case.Status) << "stdout:\n"
									   << Run.Out << "stderr:\n"
									   << Run.Err;
	EXPECT_TRUE(HasLines(Run.Out, Case.Out, Case.bOnlyOut)) << "(stdout)";
	EXPECT_TRUE(HasLines(Run.Err, Case.Err, true)) << "(stderr)";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, FPlayCommandCases, ::testing::Values(
	FCommandCase{"OnePassingFile", {{"pass.yaml", Passing}}, {"pass.yaml"}, 0,
		{"== pass.yaml - passes", "     3  expect: {ticker: off}", "pass.yaml: 1 check, 0 failed"}, true, {}},
	FCommandCase{"QuietPrintsTheClosingLine", {{"pass.yaml", Passing}}, {"--quiet", "pass.yaml"}, 0, {"pass.yaml: 1 check, 0 failed"}, true, {}},
	FCommandCase{"QuietPrintsFailures", {{"fail.yaml", Failing}}, {"--quiet", "fail.yaml"}, 1,
		{"fail.yaml:3: ticker: ...", "fail.yaml: 1 check, 1 failed"}, true, {}},
	FCommandCase{"PluralChecks", {{"two.yaml", TwoChecks}}, {"--quiet", "two.yaml"}, 0, {"two.yaml: 2 checks, 0 failed"}, true, {}},
	FCommandCase{"NothingChecked", {{"tick.yaml", NoExpect}}, {"--quiet", "tick.yaml"}, 0, {"tick.yaml: 0 checks (no expect step), 0 failed"}, true, {}},
	FCommandCase{"FailedStepCounts", {{"step.yaml", FailedStep}}, {"--quiet", "step.yaml"}, 1, {"step.yaml:2: end: ...", "step.yaml: 1 check, 1 failed"}, true, {}},
	FCommandCase{"NoSteps", {{"none.yaml", NoSteps}}, {"none.yaml"}, 2, {}, true, {"none.yaml:1:1: error: the scenario has no steps: add a `steps` list"}},
	FCommandCase{"EmptySteps", {{"empty.yaml", EmptySteps}}, {"empty.yaml"}, 2, {}, true, {"empty.yaml:2:1: error: the scenario has no steps"}},
	// Every usable file is played; the worst status wins; the total names the files that could not be used.
	FCommandCase{"EveryFilePlayed",
		{{"pass.yaml", Passing}, {"bad.yaml", NotYaml}, {"fail.yaml", Failing}},
		{"--quiet", "pass.yaml", "bad.yaml", "fail.yaml", "missing.yaml"}, 2,
		{"pass.yaml: 1 check, 0 failed", "fail.yaml:3: ticker: ...", "fail.yaml: 1 check, 1 failed", "unusable: bad.yaml", "unusable: missing.yaml",
			"1 passed, 3 failed"},
		true, {"bad.yaml:...", "missing.yaml: error: cannot open the file: No such file or directory"}},
	FCommandCase{"FailedOverPassed", {{"pass.yaml", Passing}, {"fail.yaml", Failing}}, {"--quiet", "fail.yaml", "pass.yaml"}, 1,
		{"fail.yaml: 1 check, 1 failed", "pass.yaml: 1 check, 0 failed", "1 passed, 1 failed"}, false, {}},
	// A folder plays every .yaml file below it, in the order of their paths, as if each were named.
	FCommandCase{"Folder", {{"Set/b.yaml", Passing}, {"Set/a.yaml", Failing}, {"Set/sub/c.yaml", TwoChecks}, {"Set/notes.txt", NotYaml}},
		{"--quiet", "Set/", "pass.yaml"}, 2,
		{"Set/a.yaml:3: ticker: ...", "Set/a.yaml: 1 check, 1 failed", "Set/b.yaml: 1 check, 0 failed", "Set/sub/c.yaml: 2 checks, 0 failed",
			"unusable: pass.yaml", "2 passed, 2 failed"},
		true, {"pass.yaml: error: cannot open the file: No such file or directory"}},
	FCommandCase{"FolderWithoutScenarios", {{"Notes/notes.txt", NotYaml}}, {"--quiet", "Notes"}, 2, {}, true, {"Notes: error: the folder holds no .yaml file"}},
	// Warnings fail nothing and are printed even when quiet; a file named again is played once.
	FCommandCase{"WarningWhenQuiet", {{"warned.yaml", Warned}}, {"--quiet", "warned.yaml"}, 0,
		{"warned.yaml:2:13: warning: step 'expect': it checks nothing: give it the keys to check, or remove it", "warned.yaml: 1 check, 0 failed"}, true, {}},
	FCommandCase{"FileNamedTwice", {{"Set/a.yaml", Passing}, {"pass.yaml", Passing}}, {"--quiet", "pass.yaml", "Set", "./pass.yaml", "Set/a.yaml"}, 0,
		{"tarnel-play: warning: ./pass.yaml is the file pass.yaml named again: it is played once",
			"tarnel-play: warning: Set/a.yaml is the file Set/a.yaml named again: it is played once",
			"pass.yaml: 1 check, 0 failed", "Set/a.yaml: 1 check, 0 failed", "2 passed, 0 failed"}, true, {}},
	FCommandCase{"FileAfterDashes", {{"-odd.yaml", Passing}}, {"--quiet", "--", "-odd.yaml"}, 0, {"-odd.yaml: 1 check, 0 failed"}, true, {}},
	FCommandCase{"SampleDemo", {}, {"--quiet"}, 0, {"sample-demo.yaml: 39 checks, 0 failed"}, true, {}},
	// The runner's own faults: reported before any file is read, on stderr alone.
	FCommandCase{"MissingModule", {}, {"--module", "/nonexistent/module.so", "missing.yaml"}, 2, {}, true,
		{"tarnel-play: cannot load the module library /nonexistent/module.so: /nonexistent/module.so: cannot open shared object file..."}},
	FCommandCase{"UnwritableReport", {{"pass.yaml", Passing}}, {"--junit", "no-folder/report.xml", "pass.yaml"}, 2, {}, true,
		{"tarnel-play: cannot write the JUnit report no-folder/report.xml: No such file or directory"}},
	FCommandCase{"UnknownOption", {}, {"--loud"}, 2, {}, true, {"tarnel-play: unknown option '--loud'", "usage: ..."}},
	FCommandCase{"OptionWithoutValue", {}, {"--junit"}, 2, {}, true, {"tarnel-play: option '--junit' needs a value", "usage: ..."}},
	// Mistakes of the command line are told with what to write instead, before anything plays.
	FCommandCase{"ValueAfterEquals", {{"pass.yaml", Passing}}, {"--junit=r.xml", "pass.yaml"}, 2, {}, true,
		{"tarnel-play: unknown option '--junit=r.xml': an option's value is the next argument: write --junit r.xml", "usage: ..."}},
	FCommandCase{"FileStartingWithDash", {{"-odd.yaml", Passing}}, {"-odd.yaml"}, 2, {}, true,
		{"tarnel-play: unknown option '-odd.yaml': to play the file of that name, put `--` before it: tarnel-play -- -odd.yaml", "usage: ..."}},
	FCommandCase{"StandardInput", {}, {"-"}, 2, {}, true,
		{"tarnel-play: '-' (standard input) is not read: save the scenario in a .yaml file and name the file", "usage: ..."}},
	FCommandCase{"BareModuleName", {}, {"--module", "libnothing-here.so", "pass.yaml"}, 2, {}, true,
		{"tarnel-play: cannot load the module library libnothing-here.so: libnothing-here.so: cannot open shared object file: No such file or directory (a name without '/' is looked up on the system's library path: write ./libnothing-here.so for the file in the current folder)"}},
	FCommandCase{"SnapshotsIntoAFile", {{"pass.yaml", Passing}, {"pictures", ""}}, {"--snapshots", "pictures", "pass.yaml"}, 2, {}, true,
		{"tarnel-play: --snapshots pictures: it is a file, not a folder: name a folder (one that does not exist is made)", "usage: ..."}},
	FCommandCase{"RepeatedOption", {{"pass.yaml", Passing}}, {"--junit", "a.xml", "--junit", "b.xml", "pass.yaml"}, 2, {}, true,
		{"tarnel-play: option '--junit' is given twice: give it once", "usage: ..."}},
	FCommandCase{"FolderOfOtherCase", {{"Upper/B.YAML", Passing}, {"Upper/a.Yaml", Passing}}, {"--quiet", "Upper"}, 2, {}, true,
		{"Upper: error: the folder holds no .yaml file (2 files such as 'Upper/B.YAML' end in another letter case: a folder stands for the files ending in .yaml, in lower case; rename them, or name each file)"}},
	FCommandCase{"HelpNamesEveryFlag", {}, {"--help"}, 0,
		{"usage: tarnel-play [--quiet] [--snapshots DIR] [--module LIBRARY] [--junit FILE] [--check-model] [--rules] [--schema] [--] [FILE|FOLDER...]", "  --quiet ...",
			"  --snapshots DIR ...", "  --module LIBRARY ...", "  --junit FILE ...", "  --check-model ...", "  --rules ...", "  --schema ...", "  --    ...", "Exit status: 0 ..."},
		false, {}},
	// The rules the played files exercised follow the total, also when quiet; every rule has its line, then those
	// none exercised. A file that cannot be used counts nothing, and the status is the files' as ever.
	FCommandCase{"RulesAfterTheTotal", {{"panel.yaml", PanelScreen() + "steps:\n  - start\n  - add: catalogue\n  - tick\n  - end\n"}, {"bad.yaml", NotYaml}},
		{"--quiet", "--rules", "panel.yaml", "bad.yaml"}, 2,
		{"panel.yaml: 0 checks (no expect step), 0 failed", "unusable: bad.yaml", "1 passed, 1 failed",
			"rules: how often each rule of the demo contract decided in 1 file played (1 file that could not be used counts nothing)",
			"  times  rule ...", "      1  PlayStartsTicker ...", "      0  SimulationStartsNoTicker ...", "      1  EndStopsTicker ...",
			"      1  FirstQualifyingScreen ...", "      1  NoSwitcher ...", "      1  NewPanelShowsHint ...", "      0  NothingFound ...",
			"untested: ...", "  SimulationStartsNoTicker ...", "  NothingFound ..."},
		false, {"bad.yaml:..."}},
	FCommandCase{"RulesGivenTwice", {{"pass.yaml", Passing}}, {"--rules", "--quiet", "--rules", "pass.yaml"}, 2, {}, true,
		{"tarnel-play: option '--rules' is given twice: give it once", "usage: ..."}},
	// The schema is printed alone, whatever files are named with it: none is played.
	FCommandCase{"SchemaAlone", {{"pass.yaml", Passing}}, {"pass.yaml", "--schema"}, 0,
		{"{", "\t\"$schema\": \"http://json-schema.org/draft-07/schema#\",", "\t\"title\": \"tarnel-play scenario\",", "\t\"definitions\": {", "}"}, false, {}}
), [](const ::testing::TestParamInfo<FCommandCase>& Info)
{
	return std::string(Info.param.Name);
});
// clang-format on

namespace
{
	const tinyxml2::XMLElement* FindChild(const tinyxml2::XMLElement* Parent, const char* Name, const std::string& NameAttribute)
	{
		for (const tinyxml2::XMLElement* Child = Parent->FirstChildElement(Name); Child != nullptr; Child = Child->NextSiblingElement(Name))
		{
			const char* const Found = Child->Attribute("name");
			if (Found != nullptr && NameAttribute == Found)
			{
				return Child;
			}
		}
		return nullptr;
	}

	std::string TextOf(const tinyxml2::XMLElement* Element)
	{
		return Element != nullptr && Element->GetText() != nullptr ? Element->GetText() : "";
	}

	/** A file, and what the runner counts of it. */
	struct FReportCase
	{
		std::string File;
		std::string Text;
		/** The closing line's counts. */
		int32_t Checks;
		int32_t Failed;
		/** Of the failed, the steps that could not be carried out. */
		int32_t FailedSteps;
		/** Keys whose failure points back to an earlier one, and so counts nothing. */
		int32_t FollowOnKeys;
		bool bUnusable;
	};

	/** The closing line of File in a run's stdout, or "" without one. */
	std::string FindClosingLine(const std::string& Out, const std::string& File)
	{
		for (const std::string& Line : SplitLines(Out))
		{
			if (Line.rfind(File + ": ", 0) == 0 && Line.find(" failed") != std::string::npos && Line.find(" check") != std::string::npos)
			{
				return Line;
			}
		}
		return "";
	}

	int32_t CountChildren(const tinyxml2::XMLElement* Parent, const char* Name)
	{
		int32_t Count = 0;
		for (const tinyxml2::XMLElement* Child = Parent->FirstChildElement(Name); Child != nullptr; Child = Child->NextSiblingElement(Name))
		{
			++Count;
		}
		return Count;
	}

	/** The testcases of a suite that hold an element Kind ("failure", "skipped", "error"). */
	int32_t CountCasesWith(const tinyxml2::XMLElement* Suite, const char* Kind)
	{
		int32_t Count = 0;
		for (const tinyxml2::XMLElement* Case = Suite->FirstChildElement("testcase"); Case != nullptr; Case = Case->NextSiblingElement("testcase"))
		{
			Count += Case->FirstChildElement(Kind) != nullptr ? 1 : 0;
		}
		return Count;
	}

	::testing::AssertionResult HasTime(const tinyxml2::XMLElement* Element)
	{
		double Seconds = -1.0;
		if (Element->QueryDoubleAttribute("time", &Seconds) != tinyxml2::XML_SUCCESS || Seconds < 0.0)
		{
			return ::testing::AssertionFailure() << "<" << Element->Name() << " name=\"" << (Element->Attribute("name") ? Element->Attribute("name") : "")
												 << "\"> has no time in seconds";
		}
		return ::testing::AssertionSuccess();
	}
}

/**
 * The JUnit report counts as the runner does: per file, its tests are the checks and the failed steps, its
 * failures the closing line's failed; a follow-on failure counts nothing (a key is skipped, a step is no
 * testcase); a file that cannot be used is one error. The whole adds the files up; everything has a time.
 */
TEST_F(FPlayCommandTest, JUnitReportCountsAsTheRunner)
{
	// clang-format off
	const std::vector<FReportCase> Cases = {
		{"pass.yaml", Passing, 1, 0, 0, 0, false},
		{"warned.yaml", Warned, 1, 0, 0, 0, false},
		// Two keys of one step that fail are two failures.
		{"keys.yaml", "steps:\n  - expect: {ticker: on, live_panels: 1, loads: 0}\n", 3, 2, 0, 0, false},
		// No panel counts at line 2; the keys of line 3 and the second end point back and count nothing.
		{"follow-on.yaml", "steps:\n  - expect: {rows: 0}\n  - expect: {rows: 0, tiles: []}\n  - end\n  - end\n", 3, 2, 1, 2, false},
		// Two steps that could not be carried out, for two causes, around a check that holds.
		{"steps.yaml", "steps:\n  - end\n  - expect: {ticker: off}\n  - load\n", 1, 2, 2, 0, false},
		{"panel.yaml", PanelScreen() + "steps:\n  - start\n  - add: catalogue\n  - tick\n  - expect: {hint: collapsed, tiles: []}\n", 2, 1, 0, 0, false},
		{"bad.yaml", NotYaml, 0, 0, 0, 0, true},
		{"missing.yaml", "", 0, 0, 0, 0, true},
	};
	// clang-format on
	std::vector<std::string> Arguments = {"--quiet", "--junit", "report.xml"};
	for (const FReportCase& Case : Cases)
	{
		if (Case.File != "missing.yaml")
		{
			WriteFile(Case.File, Case.Text);
		}
		Arguments.push_back(Case.File);
	}
	const FRun Run = Play(Arguments);
	ASSERT_EQ(Run.Status, 2) << Run.Out << Run.Err;

	tinyxml2::XMLDocument Document;
	ASSERT_EQ(Document.LoadFile((Folder / "work" / "report.xml").c_str()), tinyxml2::XML_SUCCESS) << Document.ErrorStr();
	const tinyxml2::XMLElement* const Root = Document.FirstChildElement("testsuites");
	ASSERT_NE(Root, nullptr);
	ASSERT_EQ(CountChildren(Root, "testsuite"), static_cast<int32_t>(Cases.size()));
	EXPECT_TRUE(HasTime(Root));
	int32_t Tests = 0;
	int32_t Failures = 0;
	int32_t Errors = 0;
	for (const FReportCase& Case : Cases)
	{
		SCOPED_TRACE(Case.File);
		// The table agrees with the runner's closing line.
		const std::string Closing = FindClosingLine(Run.Out, Case.File);
		if (Case.bUnusable)
		{
			EXPECT_EQ(Closing, "");
		}
		else
		{
			EXPECT_EQ(Closing.rfind(Case.File + ": " + std::to_string(Case.Checks) + (Case.Checks == 1 ? " check" : " checks"), 0), 0u) << Closing;
			EXPECT_EQ(Closing.substr(Closing.rfind(", ") + 2), std::to_string(Case.Failed) + " failed");
		}

		const tinyxml2::XMLElement* const Suite = FindChild(Root, "testsuite", Case.File);
		ASSERT_NE(Suite, nullptr);
		const int32_t SuiteTests = Case.bUnusable ? 1 : Case.Checks + Case.FailedSteps;
		EXPECT_EQ(Suite->IntAttribute("tests"), SuiteTests);
		EXPECT_EQ(Suite->IntAttribute("failures"), Case.Failed);
		EXPECT_EQ(Suite->IntAttribute("skipped"), Case.FollowOnKeys);
		EXPECT_EQ(Suite->IntAttribute("errors"), Case.bUnusable ? 1 : 0);
		// The counts are those of the testcases the suite holds.
		EXPECT_EQ(CountChildren(Suite, "testcase"), SuiteTests);
		EXPECT_EQ(CountCasesWith(Suite, "failure"), Case.Failed);
		EXPECT_EQ(CountCasesWith(Suite, "skipped"), Case.FollowOnKeys);
		EXPECT_EQ(CountCasesWith(Suite, "error"), Case.bUnusable ? 1 : 0);
		EXPECT_TRUE(HasTime(Suite));
		for (const tinyxml2::XMLElement* Test = Suite->FirstChildElement("testcase"); Test != nullptr; Test = Test->NextSiblingElement("testcase"))
		{
			EXPECT_TRUE(HasTime(Test));
		}
		Tests += SuiteTests;
		Failures += Case.Failed;
		Errors += Case.bUnusable ? 1 : 0;
	}
	EXPECT_EQ(Root->IntAttribute("tests"), Tests);
	EXPECT_EQ(Root->IntAttribute("failures"), Failures);
	EXPECT_EQ(Root->IntAttribute("errors"), Errors);

	// A warning counts nothing: it is kept in the suite's output.
	const tinyxml2::XMLElement* const WarnedSuite = FindChild(Root, "testsuite", "warned.yaml");
	ASSERT_NE(WarnedSuite, nullptr);
	EXPECT_EQ(TextOf(WarnedSuite->FirstChildElement("system-out")), "warned.yaml:2:13: warning: step 'expect': it checks nothing: give it the keys to check, or remove it");

	// A follow-on step is no testcase: its line is kept in the suite's output.
	const tinyxml2::XMLElement* const FollowOn = FindChild(Root, "testsuite", "follow-on.yaml");
	ASSERT_NE(FollowOn, nullptr);
	EXPECT_EQ(TextOf(FollowOn->FirstChildElement("system-out")), "follow-on.yaml:5: end: no play session: add `start` before this step (see line 4)");
	const tinyxml2::XMLElement* const Skipped = FindChild(FollowOn, "testcase", "line 3: tiles");
	ASSERT_NE(Skipped, nullptr);
	ASSERT_NE(Skipped->FirstChildElement("skipped"), nullptr);
	EXPECT_STREQ(Skipped->FirstChildElement("skipped")->Attribute("message"), "follow-on.yaml:3: rows, tiles: no panel (see line 2)");
}

/**
 * The JUnit report, read back with an XML parser: a suite per file in the order played, names with markup
 * characters, a failure's text as the transcript prints it (the line and the account under it), and an
 * unusable file's error as stderr says it.
 */
TEST_F(FPlayCommandTest, JUnitReportReadsBack)
{
	const std::string OddName = "a&b <\"c\">.yaml";
	WriteFile(OddName, Failing);
	WriteFile("panel.yaml", PanelScreen() + "steps:\n  - start\n  - add: catalogue\n  - tick\n  - expect: {hint: collapsed}\n");
	WriteFile("bad.yaml", NotYaml);
	WriteFile("tick.yaml", NoExpect);
	const FRun Run = Play({"--quiet", "--junit", "report.xml", OddName, "panel.yaml", "bad.yaml", "tick.yaml"});
	ASSERT_EQ(Run.Status, 2) << Run.Out << Run.Err;

	tinyxml2::XMLDocument Document(true, tinyxml2::PRESERVE_WHITESPACE);
	ASSERT_EQ(Document.LoadFile((Folder / "work" / "report.xml").c_str()), tinyxml2::XML_SUCCESS) << Document.ErrorStr();
	const tinyxml2::XMLElement* const Root = Document.FirstChildElement("testsuites");
	ASSERT_NE(Root, nullptr);
	std::vector<std::string> SuiteNames;
	for (const tinyxml2::XMLElement* Suite = Root->FirstChildElement("testsuite"); Suite != nullptr; Suite = Suite->NextSiblingElement("testsuite"))
	{
		SuiteNames.push_back(Suite->Attribute("name"));
	}
	EXPECT_EQ(SuiteNames, (std::vector<std::string>{OddName, "panel.yaml", "bad.yaml", "tick.yaml"}));

	// The failure line as the transcript prints it.
	const std::vector<std::string> Transcript = SplitLines(Run.Out);
	ASSERT_FALSE(Transcript.empty());
	const tinyxml2::XMLElement* const Odd = FindChild(Root, "testsuite", OddName);
	ASSERT_NE(Odd, nullptr);
	const tinyxml2::XMLElement* const OddCase = FindChild(Odd, "testcase", "line 3: ticker");
	ASSERT_NE(OddCase, nullptr);
	const tinyxml2::XMLElement* const OddFailure = OddCase->FirstChildElement("failure");
	ASSERT_NE(OddFailure, nullptr);
	EXPECT_EQ(OddFailure->Attribute("message"), Transcript.front());
	EXPECT_EQ(TextOf(OddFailure), Transcript.front());

	// Under the failure line, the account that says why, as printed: the message is the line alone.
	const std::string Screen = PanelScreen();
	const std::string ExpectLine = std::to_string(std::count(Screen.begin(), Screen.end(), '\n') + 5);
	std::string Printed;
	for (const std::string& Line : Transcript)
	{
		const bool bAccount = !Printed.empty() && Line.rfind("    ", 0) == 0;
		if (Line.rfind("panel.yaml:" + ExpectLine + ": ", 0) == 0 || bAccount)
		{
			Printed += (Printed.empty() ? "" : "\n") + Line;
		}
	}
	ASSERT_NE(Printed.find("\n    "), std::string::npos) << "no account printed:\n"
														 << Run.Out;
	const tinyxml2::XMLElement* const Panel = FindChild(Root, "testsuite", "panel.yaml");
	ASSERT_NE(Panel, nullptr);
	const tinyxml2::XMLElement* const Hint = FindChild(Panel, "testcase", "line " + ExpectLine + ": hint");
	ASSERT_NE(Hint, nullptr);
	const tinyxml2::XMLElement* const HintFailure = Hint->FirstChildElement("failure");
	ASSERT_NE(HintFailure, nullptr);
	EXPECT_EQ(TextOf(HintFailure), Printed);
	EXPECT_EQ(HintFailure->Attribute("message"), Printed.substr(0, Printed.find('\n')));

	// An unusable file's error holds the message stderr gives.
	const tinyxml2::XMLElement* const Bad = FindChild(Root, "testsuite", "bad.yaml");
	ASSERT_NE(Bad, nullptr);
	const tinyxml2::XMLElement* const Error = Bad->FirstChildElement("testcase")->FirstChildElement("error");
	ASSERT_NE(Error, nullptr);
	EXPECT_EQ(std::string(Error->Attribute("message")) + "\n", Run.Err);
	EXPECT_EQ(TextOf(Error) + "\n", Run.Err);

	// A file that checks nothing is an empty suite.
	const tinyxml2::XMLElement* const Tick = FindChild(Root, "testsuite", "tick.yaml");
	ASSERT_NE(Tick, nullptr);
	EXPECT_EQ(Tick->IntAttribute("tests"), 0);
	EXPECT_EQ(Tick->FirstChildElement(), nullptr);
}

/**
 * Pictures after expect steps: a folder per file by its path (two files of one name keep theirs apart),
 * zero-padded line numbers, and no picture that looks as the file's last one.
 */
TEST_F(FPlayCommandTest, PicturesPerFileWithoutRepeats)
{
	using namespace DemoContract;
	const std::string Scenario = std::string("classes:\n  WBP_Catalogue_C: {super: UserWidget}\n"
											 "screens:\n  catalogue:\n    class: WBP_Catalogue_C\n    tree:\n")
		+ "      - {name: " + InspectorHost + ", class: NativeWidgetHost}\n"
		+ "      - {name: " + CatalogList + ", class: TileView}\n"
		+ "steps:\n" // line 9
		  "  - start\n" // 10
		  "  - add: catalogue\n" // 11
		  "  - tick\n" // 12
		  "  - expect: {attached: catalogue}\n" // 13: a picture
		  "  - expect: {hint: shown}\n" // 14: the same panel, no picture
		  "  - layout: {width: 200, height: 600}\n"
		  "  - expect: {attached: catalogue}\n" // 16: laid out anew, a picture
		  "  - tick\n"; // the end looks as line 16: no picture
	WriteFile("One/demo.yaml", Scenario);
	WriteFile("Two/demo.yaml", Scenario);
	WriteFile("../outside/demo.yaml", Scenario);
	const FRun Run = Play({"--quiet", "--snapshots", "pictures", "One/demo.yaml", "Two/./demo.yaml", "../outside/demo.yaml"});
	ASSERT_EQ(Run.Status, 0) << Run.Out << Run.Err;

	// A file outside the current folder goes by its absolute path, under _root.
	const fs::path Outside = fs::path("_root") / (fs::canonical(Folder) / "outside" / "demo.yaml").relative_path();
	for (const fs::path& File : {fs::path("One/demo.yaml"), fs::path("Two/demo.yaml"), Outside})
	{
		std::vector<std::string> Names;
		const fs::path PictureFolder = Folder / "work" / "pictures" / File;
		std::error_code Error;
		for (const fs::directory_entry& Entry : fs::directory_iterator(PictureFolder, Error))
		{
			Names.push_back(Entry.path().filename().string());
		}
		std::sort(Names.begin(), Names.end());
		EXPECT_EQ(Names, (std::vector<std::string>{"line0013.svg", "line0016.svg"})) << File;
	}
}

/**
 * The README shows the rules that the repository's own scenarios exercise and leave untested: every file of
 * Scenarios/ but Malformed/ (whose files are refused), played with --rules, and the command that plays them.
 */
TEST_F(FPlayCommandTest, TheReadmeShowsTheRulesTheScenariosExercise)
{
	const fs::path Source = TARNEL_SOURCE_DIR;
	std::vector<std::string> Folders;
	for (const fs::directory_entry& Entry : fs::directory_iterator(Source / "Scenarios"))
	{
		if (Entry.is_directory() && Entry.path().filename() != "Malformed")
		{
			Folders.push_back("Scenarios/" + Entry.path().filename().string());
		}
	}
	std::sort(Folders.begin(), Folders.end());
	Folders.insert(Folders.begin(), "Scenarios/sample-demo.yaml");
	std::vector<std::string> Arguments = {"--quiet", "--rules"};
	std::string Command = "scripts/play --quiet --rules";
	for (const std::string& Input : Folders)
	{
		Arguments.push_back((Source / Input).string());
		Command += " " + Input;
	}
	const FRun Run = Play(Arguments);
	ASSERT_EQ(Run.Status, 0) << Run.Out << Run.Err;
	const size_t Figure = Run.Out.find("\nrules: ");
	ASSERT_NE(Figure, std::string::npos) << Run.Out;

	const std::string Wanted = "```sh\n" + Command + "\n```\n\n```\n" + Run.Out.substr(Figure + 1) + "```\n";
	EXPECT_TRUE(PlayKitTest::HasBetweenMarkers(ReadWhole(Source / "README.md"),
		"<!-- rule coverage: tarnel-play --rules over Scenarios/ (Tests/Runner/CommandLine/PlayCommandTest.cpp) -->\n", "<!-- /rule coverage -->", Wanted));
}

/** Text escaped for XML reads back through a parser as itself, or as a visible stand-in where XML cannot hold it. */
TEST(FEscapeXmlTest, ReadsBackThroughAParser)
{
	const std::pair<std::string, std::string> Cases[] = {
		{"plain", "plain"},
		{"a & b < c > d \"e\" 'f'", "a & b < c > d \"e\" 'f'"},
		{"line\nbreak\ttab\rreturn", "line\nbreak\ttab\rreturn"},
		{std::string("nul\0bell\x07", 9), "nul\\u0000bell\\u0007"},
		{"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82"},
		// Bytes that are not UTF-8: a lone continuation byte, a cut sequence, an overlong form, a surrogate.
		{"a\x80"
		 "b\xE2\x82",
			"a\xEF\xBF\xBD"
			"b\xEF\xBF\xBD\xEF\xBF\xBD"},
		{"\xC0\xAF\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
	};
	for (const auto& [Text, Expected] : Cases)
	{
		const std::string Escaped = PlayKit::EscapeXml(Text);
		const std::string Xml = "<a v=\"" + Escaped + "\">" + Escaped + "</a>";
		tinyxml2::XMLDocument Document(true, tinyxml2::PRESERVE_WHITESPACE);
		ASSERT_EQ(Document.Parse(Xml.c_str(), Xml.size()), tinyxml2::XML_SUCCESS) << Escaped;
		EXPECT_EQ(std::string(Document.RootElement()->Attribute("v")), Expected) << Escaped;
		EXPECT_EQ(TextOf(Document.RootElement()), Expected) << Escaped;
	}
}
