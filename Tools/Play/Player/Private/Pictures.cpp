// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"
#include "PlayKit/FormatRows.h"

#include "StandIn/SlateLayout.h"

#include <algorithm>
#include <filesystem>

namespace PlayKit::Player
{
	namespace
	{
		/** A picture's file name resolved against the snapshot folder; relative names that stay inside it only. */
		bool ResolveSnapshotPath(const FSessionState& State, const std::string& File, std::string& OutPath)
		{
			const std::filesystem::path Relative = std::filesystem::path(File).lexically_normal();
			if (File.empty() || Relative.is_absolute() || Relative.has_root_name() || Relative.empty() || *Relative.begin() == "..")
			{
				return false;
			}
			const std::filesystem::path Folder = State.Options.SnapshotDir.empty() ? std::filesystem::path(".") : std::filesystem::path(State.Options.SnapshotDir);
			OutPath = (Folder / Relative).string();
			return true;
		}

		/**
		 * Writes a picture of the panel as laid out now; a failure to write fails the step. With bSkipSame, a
		 * picture that looks as the last one so written (titles aside) is not written.
		 */
		void WriteSnapshot(FSessionState& State, const std::string& Path, const std::string& Key, const bool bSkipSame = false)
		{
			std::unique_ptr<FPanelView> View = State.ReadPanel(Key);
			if (View == nullptr)
			{
				return;
			}
			const StandIn::FSlateLayout Layout = View->ComputeLayout(State.LayoutSize);
			if (bSkipSame)
			{
				std::string Picture = View->RenderSnapshot(Layout, "");
				if (Picture == State.LastPicture)
				{
					return;
				}
				State.LastPicture = std::move(Picture);
			}
			std::error_code Ignored;
			const std::filesystem::path Parent = std::filesystem::path(Path).parent_path();
			if (!Parent.empty())
			{
				std::filesystem::create_directories(Parent, Ignored);
			}
			std::string Error;
			const std::string Title = State.Scenario.File.Value + ", line " + std::to_string(State.CurrentLine);
			if (!View->SaveSnapshot(Layout, Path, Title, Error))
			{
				State.Fail(Key + ": " + Error);
			}
			else if (!State.Options.bQuiet)
			{
				State.Out << "          picture    " << Path << "\n";
			}
		}
	}

	void WriteSnapshotStep(FSessionState& State, const std::string& File)
	{
		std::string Path;
		if (!ResolveSnapshotPath(State, File, Path))
		{
			State.Fail("snapshot: '" + File + "' must be a relative path that stays inside the snapshot folder");
			return;
		}
		WriteSnapshot(State, Path, std::string(GetStepKeywordOf<FSnapshotStep>()));
	}

	void WriteAutomaticSnapshot(FSessionState& State, const int32 Line)
	{
		if (!State.Options.bSnapshotEveryExpect || !State.Panel.IsValid())
		{
			return;
		}
		std::string Name = "end.svg";
		if (Line > 0)
		{
			// Padded to the width of the file's last step line, so that the names sort as the lines do.
			const int32 LastLine = State.Scenario.Steps.empty() ? Line : std::max(Line, State.Scenario.Steps.back().Line.Value);
			const size_t Width = std::max<size_t>(4, std::to_string(LastLine).size());
			const std::string Digits = std::to_string(Line);
			Name = "line" + std::string(Width - Digits.size(), '0') + Digits + ".svg";
		}
		const std::filesystem::path Folder = State.Options.SnapshotDir.empty() ? std::filesystem::path(".") : std::filesystem::path(State.Options.SnapshotDir);
		WriteSnapshot(State, (Folder / GetPictureFolder(State.Scenario.File.Value) / Name).string(), "picture", true);
	}
}
