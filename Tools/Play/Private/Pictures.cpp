// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include <filesystem>

namespace PlayKit::Player
{
	namespace
	{
		/** A picture's file name resolved against the snapshot folder; relative names that stay inside it only. */
		bool ResolveSnapshotPath(const FSessionState& State, const std::string& File, std::string& OutPath)
		{
			// Normalizing first folds inner ".." parts, so testing the first component is enough.
			// For example, "a/../b.svg" becomes "b.svg" and passes, while "a/../../b.svg" becomes
			// "../b.svg" and is refused.
			const std::filesystem::path Relative = std::filesystem::path(File).lexically_normal();
			// The root name test catches a Windows name such as "C:a.svg", which has a drive but
			// is not absolute. Relative.empty() must come before *Relative.begin(), since an empty
			// path has no first component to read.
			if (File.empty() || Relative.is_absolute() || Relative.has_root_name() || Relative.empty() || *Relative.begin() == "..")
			{
				return false;
			}
			const std::filesystem::path Folder = State.Options.SnapshotDir.empty() ? std::filesystem::path(".") : std::filesystem::path(State.Options.SnapshotDir);
			OutPath = (Folder / Relative).string();
			return true;
		}

		/** Writes a picture of the panel as laid out now; a failure to write fails the step. */
		void WriteSnapshot(FSessionState& State, const std::string& Path, const std::string& Key)
		{
			std::unique_ptr<FPanelView> View = State.ReadPanel(Key);
			if (View == nullptr)
			{
				return;
			}
			// This overload of create_directories reports through the error code instead of
			// throwing. The code is not looked at: whether the step fails is decided by
			// SaveSnapshot alone.
			std::error_code Ignored;
			const std::filesystem::path Parent = std::filesystem::path(Path).parent_path();
			if (!Parent.empty())
			{
				std::filesystem::create_directories(Parent, Ignored);
			}
			std::string Error;
			// The title ties the picture to the scenario file and the line being played.
			const std::string Title = State.Scenario.File + ", line " + std::to_string(State.CurrentLine);
			if (!View->SaveSnapshot(View->ComputeLayout(State.LayoutSize), Path, Title, Error))
			{
				State.Fail(Key + ": " + Error);
			}
			else if (!State.Options.bQuiet)
			{
				State.Out << "          picture    " << Path << "\n";
			}
		}
	}

	// For a picture the scenario asks for by name: a refused name fails the step, unlike in
	// WriteAutomaticSnapshot, which passes over it.
	void WriteSnapshotStep(FSessionState& State, const std::string& File)
	{
		std::string Path;
		if (!ResolveSnapshotPath(State, File, Path))
		{
			State.Fail("snapshot: '" + File + "' must be a relative path that stays inside the snapshot folder");
			return;
		}
		WriteSnapshot(State, Path, "snapshot");
	}

	void WriteAutomaticSnapshot(FSessionState& State, const std::string& Suffix)
	{
		// Automatic pictures are an extra, so a switched-off option or a missing panel ends this
		// quietly and the step does not fail.
		if (!State.Options.bSnapshotEveryExpect || !State.Panel.IsValid())
		{
			return;
		}
		// Only the file's stem is used, so the scenario's own folder does not matter:
		// "demo/hats.txt" with suffix "12" gives "hats-12.svg" in the snapshot folder.
		const std::string Stem = std::filesystem::path(State.Scenario.File).stem().string();
		std::string Path;
		if (ResolveSnapshotPath(State, Stem + "-" + Suffix + ".svg", Path))
		{
			WriteSnapshot(State, Path, "picture");
		}
	}
}
