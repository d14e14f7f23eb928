// Copyright Tarnel Demo Editor contributors.
#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Layout/Visibility.h"
#include "StandIn/Slate.h"
#include "StandIn/Strings.h"
#include "Styling/AppStyle.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Types/SlateStructs.h"
#include <gtest/gtest.h>

namespace
{
	// Checks the small Slate value types and the style's brush lookup that panels are built from,
	// without making a widget or running a frame. Margins and visibilities are walked as tables,
	// with each case named by a SCOPED_TRACE so that a failure tells which row it came from; the
	// other tests compare single values. The fixture is empty, so each test builds its own values
	// and only the application style is shared between them.
	class FSlateCoreTypesTest : public ::testing::Test
	{
	};

	TEST_F(FSlateCoreTypesTest, MarginFormsFillTheRightSides)
	{
		struct FCase
		{
			const char* Name;
			FMargin Margin;
			float Left;
			float Top;
			float Right;
			float Bottom;
		};
		// The sides differ wherever the argument order matters. The two-number form puts 3 on left
		// and right and 4 on top and bottom; the four-number form runs left, top, right, bottom,
		// so 0, 4, 1, 2 would expose any swapped pair.
		const FCase Cases[] = {
			{"default", FMargin(), 0.0f, 0.0f, 0.0f, 0.0f},
			{"uniform", FMargin(8.0f), 8.0f, 8.0f, 8.0f, 8.0f},
			{"horizontal and vertical", FMargin(3.0f, 4.0f), 3.0f, 4.0f, 3.0f, 4.0f},
			{"each side", FMargin(0.0f, 4.0f, 1.0f, 2.0f), 0.0f, 4.0f, 1.0f, 2.0f},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			EXPECT_EQ(Case.Margin.Left, Case.Left);
			EXPECT_EQ(Case.Margin.Top, Case.Top);
			EXPECT_EQ(Case.Margin.Right, Case.Right);
			EXPECT_EQ(Case.Margin.Bottom, Case.Bottom);
		}
		EXPECT_EQ(FMargin(0.0f, 4.0f, 0.0f, 0.0f), FMargin(0.0f, 4.0f, 0.0f, 0.0f));
		// Both margins hold a single 4, at the top and at the left, so comparing totals instead of
		// sides would fail here.
		EXPECT_NE(FMargin(0.0f, 4.0f, 0.0f, 0.0f), FMargin(4.0f, 0.0f, 0.0f, 0.0f));
	}

	TEST_F(FSlateCoreTypesTest, VisibilityValuesDrawAndHitTestAsTheirNamesSay)
	{
		struct FCase
		{
			EVisibility Visibility;
			const TCHAR* Name;
			bool bVisible;
			bool bHitTestVisible;
			bool bChildrenHitTestVisible;
		};
		// Collapsed and Hidden share all three flags, so only the name and the equality check
		// below tell them apart. SelfHitTestInvisible is the one row whose children take input
		// while the widget itself does not.
		const FCase Cases[] = {
			{EVisibility::Visible, TEXT("Visible"), true, true, true},
			{EVisibility::Collapsed, TEXT("Collapsed"), false, false, false},
			{EVisibility::Hidden, TEXT("Hidden"), false, false, false},
			{EVisibility::HitTestInvisible, TEXT("HitTestInvisible"), true, false, false},
			{EVisibility::SelfHitTestInvisible, TEXT("SelfHitTestInvisible"), true, false, true},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(StandIn::ToUtf8(FString(Case.Name)));
			EXPECT_EQ(StandIn::ToUtf8(Case.Visibility.ToString()), StandIn::ToUtf8(FString(Case.Name)));
			EXPECT_EQ(Case.Visibility.IsVisible(), Case.bVisible);
			EXPECT_EQ(Case.Visibility.IsHitTestVisible(), Case.bHitTestVisible);
			EXPECT_EQ(Case.Visibility.AreChildrenHitTestVisible(), Case.bChildrenHitTestVisible);
			for (const FCase& Other : Cases)
			{
				// Compares addresses on the right, so each value must equal itself and none of the
				// other four. This needs every visibility to be listed once only.
				EXPECT_EQ(Case.Visibility == Other.Visibility, &Case == &Other);
			}
		}
		EXPECT_EQ(EVisibility(), EVisibility::Visible);
	}

	TEST_F(FSlateCoreTypesTest, SlateColorIsSpecifiedOnlyWhenGivenAColour)
	{
		// The conversion from FColor goes from sRGB to linear, so the colour is compared with this
		// converted value and not with the hex digits.
		const FLinearColor Notice(FColor::FromHex(TEXT("F3B358")));
		const FSlateColor Specified(Notice);
		EXPECT_TRUE(Specified.IsColorSpecified());
		EXPECT_EQ(Specified.GetSpecifiedColor(), Notice);
		EXPECT_FALSE(FSlateColor().IsColorSpecified());
		// A default colour is a rule to take the foreground of the surrounding widget, which is
		// why it counts as unspecified.
		EXPECT_EQ(FSlateColor(), FSlateColor::UseForeground());
		EXPECT_NE(FSlateColor::UseForeground(), FSlateColor::UseSubduedForeground());
		EXPECT_NE(Specified, FSlateColor(FLinearColor::White));
	}

	TEST_F(FSlateCoreTypesTest, OptionalSizeIsUnsetUntilGivenASize)
	{
		EXPECT_FALSE(FOptionalSize().IsSet());
		// The implicit conversion from float is what lets a bare number be given where an optional
		// size is expected.
		const FOptionalSize Size = 91.0f;
		EXPECT_TRUE(Size.IsSet());
		EXPECT_EQ(Size.Get(), 91.0f);
	}

	TEST_F(FSlateCoreTypesTest, AppStyleHandsOutOneStableBrushPerName)
	{
		// The brush checks in this test compare addresses, not contents: one name must lead to the
		// same object by every route.
		const FSlateBrush* const GroupBorder = FAppStyle::Get().GetBrush("ToolPanel.GroupBorder");
		ASSERT_NE(GroupBorder, nullptr);
		EXPECT_EQ(FAppStyle::GetBrush("ToolPanel.GroupBorder"), GroupBorder);
		EXPECT_EQ(FAppStyle::GetBrush(TEXT("toolpanel.groupborder")), GroupBorder) << "style names compare as names do";
		EXPECT_NE(FAppStyle::GetBrush("ToolPanel.DarkGroupBorder"), GroupBorder);
		EXPECT_EQ(FAppStyle::GetBrush("ToolPanel", ".GroupBorder"), GroupBorder) << "the specifier is appended to the name";

		EXPECT_EQ(StandIn::GetBrushName(GroupBorder), FName(TEXT("ToolPanel.GroupBorder")));
		// A brush that did not come from the style, like a null one, has the name None.
		const FSlateBrush Unknown;
		EXPECT_TRUE(StandIn::GetBrushName(&Unknown).IsNone());
		EXPECT_TRUE(StandIn::GetBrushName(nullptr).IsNone());
	}
}
