// Copyright Tarnel Demo Editor contributors.
#include "LayoutTestPanel.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	/** Checks the markup of an XML document: balanced elements, one root, quoted attributes, known entities. */
	::testing::AssertionResult IsWellFormedXml(const std::string& Xml)
	{
		// A stack of the names of elements still open, innermost last. A closing tag has to match
		// its top.
		std::vector<std::string> Open;
		int32 NumRoots = 0;
		size_t Position = 0;
		while (Position < Xml.size())
		{
			const char Character = Xml[Position];
			if (Character == '&')
			{
				bool bKnown = false;
				for (const char* Entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
				{
					// Compares in place at the ampersand, so "&amp;" passes but "&amp" without its
					// semicolon does not.
					bKnown = bKnown || Xml.compare(Position, std::string(Entity).size(), Entity) == 0;
				}
				if (!bKnown)
				{
					return ::testing::AssertionFailure() << "a bare & at " << Position;
				}
			}
			// A known entity also passes through here: its ampersand is stepped over and the rest
			// is read as ordinary text.
			if (Character != '<')
			{
				++Position;
				continue;
			}
			const size_t End = Xml.find('>', Position);
			if (End == std::string::npos)
			{
				return ::testing::AssertionFailure() << "an unclosed tag at " << Position;
			}
			const std::string Tag = Xml.substr(Position + 1, End - Position - 1);
			// Moves past the whole tag before judging it, so each branch below can simply continue
			// with the next character.
			Position = End + 1;
			// Rejects "<>", an odd number of quotes, and a second opening bracket inside the tag,
			// as in "<a <b>", where the first tag was not closed.
			if (Tag.empty() || std::count(Tag.begin(), Tag.end(), '"') % 2 != 0 || Tag.find('<') != std::string::npos)
			{
				return ::testing::AssertionFailure() << "a malformed tag <" << Tag << ">";
			}
			// A declaration such as "<?xml ...?>" is neither an element nor a root, so it leaves
			// the stack and the root count alone.
			if (Tag.front() == '?')
			{
				continue;
			}
			if (Tag.front() == '/')
			{
				if (Open.empty() || Open.back() != Tag.substr(1))
				{
					return ::testing::AssertionFailure() << "</" << Tag.substr(1) << "> closes " << (Open.empty() ? std::string("nothing") : Open.back());
				}
				Open.pop_back();
				continue;
			}
			// Tested before the push, so a self-closing element at the top level counts as a root
			// too.
			if (Open.empty())
			{
				++NumRoots;
			}
			if (Tag.back() != '/')
			{
				// Keeps the name without its attributes: "rect x=..." is stored as "rect", which
				// "</rect>" then matches. With no white space in the tag the whole of it is the
				// name.
				Open.push_back(Tag.substr(0, Tag.find_first_of(" \n\t")));
			}
		}
		// An empty string fails here as well, with no roots.
		if (!Open.empty() || NumRoots != 1)
		{
			return ::testing::AssertionFailure() << Open.size() << " elements left open, " << NumRoots << " roots";
		}
		return ::testing::AssertionSuccess();
	}

	// Counts matches that do not overlap, as the search resumes after each one: "aa" is found
	// twice in "aaaa". Part must not be empty, or the search would stay at the same place.
	int32 CountOf(const std::string& Text, const std::string& Part)
	{
		int32 Count = 0;
		for (size_t Found = Text.find(Part); Found != std::string::npos; Found = Text.find(Part, Found + Part.size()))
		{
			++Count;
		}
		return Count;
	}

	/** A text element's content as the picture writes it. */
	std::string TextElement(const std::string& Content)
	{
		// The bracket before and the closing tag after tie the match to the whole content, so
		// looking for "Texture" does not find "Texture2D".
		return ">" + Content + "</text>";
	}

	/** Pictures of the panel. */
	class FPanelPictureTest : public FLayoutTestPanelFixture
	{
	protected:
		void SetUp() override
		{
			// One tile for each kind of thumbnail picture: skeletal mesh, material, texture, and a
			// class that has no picture of its own.
			SetTiles({{TEXT("SK_Gloves"), TEXT("SkeletalMesh")}, {TEXT("MI_Leather"), TEXT("MaterialInstanceConstant")},
				{TEXT("T_Gloves"), TEXT("Texture2D")}, {TEXT("DT_Gloves"), TEXT("DataTable")}});
		}
	};

	TEST_F(FPanelPictureTest, APictureShowsTheFrameTextsInTheirColoursTilesByClassAndTheSelection)
	{
		Panel->NoticeText->SetVisibility(EVisibility::Visible);
		ASSERT_TRUE(StandIn::ClickRow(Panel->TileView.ToSharedRef(), 1));
		const std::string Svg = StandIn::RenderSvg(LayOut(480.0, 360.0), MakeSvgOptions());

		EXPECT_TRUE(IsWellFormedXml(Svg));
		// The pixel size is doubled, 480 to 960 and 360 to 720, while the view box stays in panel
		// units, so the coordinates checked below are those of the layout.
		EXPECT_NE(Svg.find("width=\"960\" height=\"720\" viewBox=\"0 0 480 360\""), std::string::npos) << "twice the panel's size by default";
		EXPECT_NE(Svg.find("<rect x=\"0\" y=\"0\" width=\"480\" height=\"360\" rx=\"4\""), std::string::npos) << "the frame";

		// The content is 464 wide, and at 6 units a character the notice breaks after 74
		// characters, hence two text elements.
		EXPECT_EQ(CountOf(Svg, "fill=\"#F3B358\""), 2) << "both notice lines in the notice colour";
		EXPECT_NE(Svg.find(TextElement("Bracelets are hidden. This chest type has wide sleeves and is incompatible")), std::string::npos);
		EXPECT_NE(Svg.find(TextElement("with bracelets.")), std::string::npos);

		for (const char* Name : {"SK_Gloves", "MI_Leather", "T_Gloves", "DT_Gloves"})
		{
			EXPECT_NE(Svg.find(TextElement(Name)), std::string::npos) << Name;
		}
		// The labels are derived from the class names: MaterialInstanceConstant becomes "Material"
		// and Texture2D becomes "Texture", while DataTable keeps its name.
		for (const char* Label : {"Skeletal Mesh", "Material", "Texture", "DataTable"})
		{
			EXPECT_EQ(CountOf(Svg, TextElement(Label)), 1) << Label;
		}
		EXPECT_EQ(CountOf(Svg, "url(#material-sphere)"), 1);
		EXPECT_EQ(CountOf(Svg, "stroke=\"#3D8EE8\""), 1) << "one selected tile";

		const size_t Hint = Svg.find(TextElement("Select an item to inspect."));
		ASSERT_NE(Hint, std::string::npos);
		// SVG paints elements in document order, so a later position in the string means drawn on
		// top.
		EXPECT_GT(Hint, Svg.find(TextElement("DT_Gloves"))) << "the hint is drawn over the tiles";
		EXPECT_NE(Svg.find(TextElement("Double-click a preview to open the asset.")), std::string::npos);
		// Searches backwards from the hint because an element's attributes are written before its
		// content.
		EXPECT_NE(Svg.rfind("fill=\"#C0C0C0\"", Hint), std::string::npos) << "texts without a colour of their own are light grey";
	}

	TEST_F(FPanelPictureTest, TextsAreEscapedAndWhatIsNotDrawnOrHasGoneIsLeftOut)
	{
		// The last character is a control character, which XML 1.0 cannot hold even when escaped.
		// The expected text below ends without it.
		Panel->EmptyText->SetText(FText::FromString(FString(TEXT("Fish & <chips> \"x\" 'y'\x01"))));
		Panel->HintText->SetVisibility(EVisibility::Hidden);
		// Taken while the rows exist, so the drawing below has to cope with entries whose widgets
		// are gone.
		const StandIn::FSlateLayout Layout = LayOut(480.0, 360.0);

		// The rows go before the picture is drawn.
		Tiles.Reset();
		Panel->TileView->RequestListRefresh();
		StandIn::RunSlateFrame();
		const std::string Svg = StandIn::RenderSvg(Layout, MakeSvgOptions());

		EXPECT_TRUE(IsWellFormedXml(Svg));
		EXPECT_NE(Svg.find(TextElement("Fish &amp; &lt;chips&gt; &quot;x&quot; &apos;y&apos;")), std::string::npos);
		EXPECT_EQ(Svg.find("Bracelets"), std::string::npos) << "the collapsed notice";
		EXPECT_EQ(Svg.find("Select an item"), std::string::npos) << "the hidden hint";
		EXPECT_EQ(Svg.find("SK_Gloves"), std::string::npos) << "rows that have gone";
	}

	TEST_F(FPanelPictureTest, WithoutADescriptionThumbnailsAreDrawnAsAssetsOfUnknownClass)
	{
		// No options are passed, so nothing tells the renderer the tiles' classes and all four get
		// the general label.
		const std::string Svg = StandIn::RenderSvg(LayOut(480.0, 360.0));
		EXPECT_TRUE(IsWellFormedXml(Svg));
		EXPECT_EQ(CountOf(Svg, TextElement("Asset")), 4);
		EXPECT_EQ(Svg.find("Skeletal Mesh"), std::string::npos);
	}

	TEST_F(FPanelPictureTest, SaveSvgWritesThePictureOrSaysWhyNot)
	{
		const StandIn::FSlateLayout Layout = LayOut(480.0, 360.0);
		const std::filesystem::path Path = std::filesystem::path(::testing::TempDir()) / "panel-picture.svg";
		FString Error;
		ASSERT_TRUE(StandIn::SaveSvg(Layout, StandIn::FromUtf8(Path.string()), MakeSvgOptions(), &Error)) << StandIn::ToUtf8(Error);
		// Opened as binary so that the bytes are compared as written, with no line-end
		// translation. Equality also needs a second rendering of the same layout to give the same
		// text.
		std::ifstream File(Path, std::ios::binary);
		std::stringstream Written;
		Written << File.rdbuf();
		EXPECT_EQ(Written.str(), StandIn::RenderSvg(Layout, MakeSvgOptions()));

		const FString Missing = TEXT("/no/such/folder/panel.svg");
		EXPECT_FALSE(StandIn::SaveSvg(Layout, Missing, MakeSvgOptions(), &Error));
		// The message has to name the path, so that a caller can report which file could not be
		// written.
		EXPECT_TRUE(Error.Contains(Missing)) << StandIn::ToUtf8(Error);
	}

	TEST(FThumbnailPictureTest, TheClassNameChoosesThePicture)
	{
		struct FCase
		{
			const TCHAR* ClassName;
			StandIn::EThumbnailPicture Picture;
		};
		// Case is ignored, and a shared beginning is not enough: MaterialInterface and
		// MaterialInstanceConstant count as materials but MaterialFunction does not. An empty name
		// gets the general picture.
		const FCase Cases[] = {
			{TEXT("SkeletalMesh"), StandIn::EThumbnailPicture::SkeletalMesh},
			{TEXT("skeletalmesh"), StandIn::EThumbnailPicture::SkeletalMesh},
			{TEXT("Material"), StandIn::EThumbnailPicture::Material},
			{TEXT("MaterialInterface"), StandIn::EThumbnailPicture::Material},
			{TEXT("MaterialInstanceConstant"), StandIn::EThumbnailPicture::Material},
			{TEXT("Texture2D"), StandIn::EThumbnailPicture::Texture},
			{TEXT("StaticMesh"), StandIn::EThumbnailPicture::Other},
			{TEXT("MaterialFunction"), StandIn::EThumbnailPicture::Other},
			{TEXT(""), StandIn::EThumbnailPicture::Other},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(StandIn::ToUtf8(FString(Case.ClassName)));
			EXPECT_EQ(StandIn::GetThumbnailPicture(Case.ClassName), Case.Picture);
		}
	}
}
