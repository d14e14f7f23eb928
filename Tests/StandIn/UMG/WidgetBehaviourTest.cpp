// Copyright Tarnel Demo Editor contributors.
#include "UMGTestSupport.h"

#include "Blueprint/WidgetTree.h"
#include "Components/Border.h"
#include "Components/CanvasPanel.h"
#include "Components/ComboBoxString.h"
#include "Components/Image.h"
#include "Components/NativeWidgetHost.h"
#include "Components/PanelSlot.h"
#include "Components/TextBlock.h"
#include "Components/TileView.h"
#include "Components/VerticalBox.h"
#include "Components/WidgetSwitcher.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	using UMGTest::Widget;

	// Needs neither a world nor a tree, so it does without the fixture and destroys its image
	// itself.
	TEST(FWidgetVisibilityTest, IsVisibleForVisibleAndBothHitTestInvisibleValues)
	{
		struct FCase
		{
			ESlateVisibility Visibility;
			const TCHAR* Name;
			bool bVisible;
		};
		// Ignoring hit tests does not make a widget invisible; the two values that do are Hidden
		// and Collapsed.
		const FCase Cases[] = {
			{ESlateVisibility::Visible, TEXT("Visible"), true},
			{ESlateVisibility::HitTestInvisible, TEXT("HitTestInvisible"), true},
			{ESlateVisibility::SelfHitTestInvisible, TEXT("SelfHitTestInvisible"), true},
			{ESlateVisibility::Hidden, TEXT("Hidden"), false},
			{ESlateVisibility::Collapsed, TEXT("Collapsed"), false},
		};
		UImage* Image = NewObject<UImage>();
		EXPECT_TRUE(Image->IsVisible()) << "visible by default";
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			Image->SetVisibility(Case.Visibility);
			EXPECT_EQ(Image->GetVisibility(), Case.Visibility);
			EXPECT_EQ(Image->IsVisible(), Case.bVisible);
		}
		StandIn::DestroyObject(Image);
	}

	/** Panels, switchers, hosts, lists and combo boxes inside a screen, and what destroying leaves behind. */
	class FWidgetBehaviourTest : public UMGTest::FWorldFixture
	{
	protected:
		// Looks a widget up in the instance and casts it in one step. A missing name and a wrong
		// class both record a failure and give null, but the test goes on, so callers check the
		// pointer before they use it. With UWidget as the type it is a plain check that the widget
		// exists.
		template<typename WidgetT>
		WidgetT* Find(const StandIn::FUserWidgetInstance& Instance, const TCHAR* Name) const
		{
			WidgetT* Found = Cast<WidgetT>(Instance.FindWidget(FName(Name)));
			EXPECT_NE(Found, nullptr) << Name;
			return Found;
		}
	};

	TEST_F(FWidgetBehaviourTest, SwitcherShowsOneChildAndStaysInRangeAsChildrenGo)
	{
		StandIn::FUserWidgetInstance Screen = Make({
			Widget(TEXT("Switcher"), UWidgetSwitcher::StaticClass(), {
																		 Widget(TEXT("Placeholder"), UTextBlock::StaticClass()),
																		 Widget(TEXT("Host"), UNativeWidgetHost::StaticClass()),
																		 Widget(TEXT("Third"), UImage::StaticClass()),
																	 }),
			Widget(TEXT("Outside"), UImage::StaticClass()),
		});
		UWidgetSwitcher* Switcher = Find<UWidgetSwitcher>(Screen, TEXT("Switcher"));
		UWidget* Host = Find<UWidget>(Screen, TEXT("Host"));
		UWidget* Third = Find<UWidget>(Screen, TEXT("Third"));
		ASSERT_TRUE(Switcher != nullptr && Host != nullptr && Third != nullptr);
		// No active index was described, so the switcher starts at its first child.
		EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 0);

		Switcher->SetActiveWidget(Host);
		EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 1);
		EXPECT_EQ(Switcher->GetActiveWidget(), Host);

		struct FCase
		{
			int32 Requested;
			int32 Shown;
		};
		// Requests outside the range are clamped: with three children 7 becomes 2, and -1 becomes
		// 0. The last case leaves the index at 1, so that the fall back to 0 in the next step is a
		// visible change.
		for (const FCase Case : {FCase{2, 2}, FCase{7, 2}, FCase{-1, 0}, FCase{1, 1}})
		{
			SCOPED_TRACE(Case.Requested);
			Switcher->SetActiveWidgetIndex(Case.Requested);
			EXPECT_EQ(Switcher->GetActiveWidgetIndex(), Case.Shown);
		}
		Switcher->SetActiveWidget(Find<UWidget>(Screen, TEXT("Outside")));
		EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 0) << "a widget that is not a child shows the first child";

		// Third is the last child, at index 2. Once it is destroyed two children remain, so the
		// index must drop to 1, which is Host; a stale 2 would point past the end.
		Switcher->SetActiveWidget(Third);
		StandIn::DestroyWidget(Third);
		EXPECT_EQ(Switcher->GetNumWidgets(), 2);
		EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 1);
		EXPECT_EQ(Switcher->GetActiveWidget(), Host);

		// With no children left the index is still 0, so an index of 0 does not prove that there
		// is a child. Callers have to check the active widget for null.
		StandIn::DestroyWidget(Find<UWidget>(Screen, TEXT("Placeholder")));
		StandIn::DestroyWidget(Host);
		EXPECT_EQ(Switcher->GetNumWidgets(), 0);
		EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 0);
		EXPECT_EQ(Switcher->GetActiveWidget(), nullptr);
	}

	TEST_F(FWidgetBehaviourTest, HostHoldsItsContentUntilReplacedOrDestroyed)
	{
		StandIn::FUserWidgetInstance Screen = Make({Widget(TEXT("Host"), UNativeWidgetHost::StaticClass())});
		UNativeWidgetHost* Host = Find<UNativeWidgetHost>(Screen, TEXT("Host"));
		ASSERT_NE(Host, nullptr);
		EXPECT_FALSE(Host->GetContent().IsValid()) << "no content before one is set";

		// A weak pointer, so the test can watch the content without keeping it alive.
		TWeakPtr<SWidget> Panel;
		{
			// This strong reference ends with the scope. If the panel is still alive afterwards,
			// it is the host that holds it.
			const TSharedRef<SWidget> Content = SNew(STextBlock);
			Panel = Content;
			Host->SetContent(Content);
		}
		ASSERT_TRUE(Panel.IsValid()) << "the host holds its content";
		EXPECT_EQ(Host->GetContent(), Panel.Pin());
		{
			// The scope ends Contents before the later checks, so nothing its entries refer to can
			// be kept alive by the array.
			const TArray<StandIn::FHostContent> Contents = StandIn::GetNativeWidgetHostContents();
			const StandIn::FHostContent* Entry = Contents.FindByPredicate([Host](const StandIn::FHostContent& Candidate)
				{
					return Candidate.Host == Host;
				});
			ASSERT_NE(Entry, nullptr);
			EXPECT_EQ(Entry->Content, Panel.Pin());
		}

		// Leaving the viewport keeps everything alive.
		StandIn::RemoveFromViewport(Screen.Get());
		EXPECT_TRUE(Panel.IsValid());

		// Emptying the host means setting the shared null widget. GetContent then returns that
		// widget, unlike a host that was never given content, which returns an invalid pointer.
		Host->SetContent(SNullWidget::NullWidget);
		EXPECT_FALSE(Panel.IsValid()) << "replacing the content lets go of the old one";
		EXPECT_EQ(Host->GetContent(), SNullWidget::NullWidget.ToSharedPtr());

		Host->SetContent(SNew(STextBlock));
		// The new text block was passed as a temporary, so the weak pointer is taken back from the
		// host.
		Panel = Host->GetContent();
		// Host dangles once the widget is destroyed; from there on the test goes through the weak
		// pointer.
		const TWeakObjectPtr<UNativeWidgetHost> WeakHost = Host;
		StandIn::DestroyWidget(Host);
		EXPECT_FALSE(WeakHost.IsValid());
		EXPECT_FALSE(Panel.IsValid()) << "a destroyed host lets go of its content";
		// Looks at the contents of every host still reported, not just this one. Hosts with no
		// content or with the null widget are passed over, so a match would be a panel that was
		// left behind.
		EXPECT_FALSE(StandIn::GetNativeWidgetHostContents().ContainsByPredicate([](const StandIn::FHostContent& Candidate)
			{
				return Candidate.Content.IsValid() && Candidate.Content != SNullWidget::NullWidget.ToSharedPtr();
			}));
	}

	TEST_F(FWidgetBehaviourTest, ListSelectionKeepsItsOrderAndGivesTheFirstItem)
	{
		UImage* A = MakeObject<UImage>(TEXT("EntryA"));
		// The one item of another class, so that typed lookups of the selection have something to
		// tell apart.
		UTextBlock* B = MakeObject<UTextBlock>(TEXT("EntryB"));
		UImage* C = MakeObject<UImage>(TEXT("EntryC"));
		UImage* Stranger = MakeObject<UImage>(TEXT("Stranger"));
		StandIn::FWidgetDesc TilesDesc = Widget(TEXT("Tiles"), UTileView::StaticClass());
		TilesDesc.Items = {A, B, C};
		StandIn::FUserWidgetInstance Screen = Make({TilesDesc});
		UListView* List = Find<UListView>(Screen, TEXT("Tiles"));
		ASSERT_NE(List, nullptr);
		EXPECT_EQ(List->GetSelectedItem<UObject>(), nullptr);

		// Stranger is not an item of the list and C comes twice, so the four entries leave C, then
		// A. The order is that of the selection, not of the list, where A comes first.
		StandIn::SetListSelection(List, {C, Stranger, A, C});
		TArray<UObject*> Selected;
		EXPECT_EQ(List->GetSelectedItems(Selected), 2);
		EXPECT_EQ(Selected, TArray<UObject*>({C, A})) << "selection order, items of the list only, each once";
		EXPECT_EQ(List->GetSelectedItem<UObject>(), C);
		EXPECT_EQ(List->GetSelectedItem<UImage>(), C);
		// The typed getter casts the first selected item, so null can mean a selection of another
		// class as well as no selection.
		EXPECT_EQ(List->GetSelectedItem<UTextBlock>(), nullptr) << "the first item is not a text block";

		// Hiding the screen keeps the selection; destroying the first selected item moves it on.
		StandIn::RemoveFromViewport(Screen.Get());
		// C has to leave both the items and the selection, or the list would hand out a dangling
		// pointer. Others refers to C weakly, so TearDown later passes null to DestroyObject for
		// it.
		StandIn::DestroyObject(C);
		EXPECT_EQ(List->GetSelectedItem<UObject>(), A);
		EXPECT_EQ(List->GetListItems(), TArray<UObject*>({A, B}));

		struct FCase
		{
			ESelectionMode::Type Mode;
			const TCHAR* Label;
			TArray<UObject*> Expected;
		};
		// Each mode gets the same three calls: select A, add B, add Stranger. In Single mode B
		// replaces A, in Multi mode both stay, and in None mode nothing is selected. Stranger is
		// ignored throughout because it is not in the list.
		const FCase Cases[] = {
			{ESelectionMode::Single, TEXT("Single"), {B}},
			{ESelectionMode::Multi, TEXT("Multi"), {A, B}},
			{ESelectionMode::None, TEXT("None"), {}},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Label);
			List->SetSelectionMode(Case.Mode);
			List->SetSelectedItem(A);
			List->SetItemSelection(B, true);
			List->SetItemSelection(Stranger, true);
			// Selected still holds the result of the previous case. The empty result for None
			// therefore also shows that the getter clears the array before filling it.
			List->GetSelectedItems(Selected);
			EXPECT_EQ(Selected, Case.Expected);
		}

		// The loop ended in None mode, in which nothing can be selected, so the mode has to be set
		// again first.
		List->SetSelectionMode(ESelectionMode::Multi);
		// C is gone and the items are A and B, so index 1 is B.
		List->SetSelectedIndex(1);
		EXPECT_EQ(List->GetSelectedItem<UObject>(), B);
		List->RemoveItem(B);
		EXPECT_EQ(List->GetNumItemsSelected(), 0) << "an item that leaves the list leaves the selection";
		StandIn::SetListSelection(List, {A});
		// An empty array replaces the selection instead of adding nothing to it, so this clears A.
		StandIn::SetListSelection(List, {});
		EXPECT_EQ(List->GetSelectedItem<UObject>(), nullptr);

		// New items replace the old ones and the selection, each once, nulls left out.
		StandIn::SetListSelection(List, {A});
		// Stranger, null, A, Stranger becomes Stranger, A. A was selected and is also among the
		// new items, yet the selection ends up empty: it is not carried over.
		List->SetListItems(TArray<UObject*>({Stranger, nullptr, A, Stranger}));
		EXPECT_EQ(List->GetListItems(), TArray<UObject*>({Stranger, A}));
		EXPECT_EQ(List->GetNumItemsSelected(), 0);
	}

	TEST_F(FWidgetBehaviourTest, DestroyedWidgetsLeaveNoPointerBehind)
	{
		StandIn::FUserWidgetInstance Screen = Make({
			Widget(TEXT("Box"), UVerticalBox::StaticClass(), {
																 Widget(TEXT("First"), UImage::StaticClass()),
																 Widget(TEXT("Frame"), UBorder::StaticClass(), {Widget(TEXT("Framed"), UImage::StaticClass())}),
															 }),
		});
		UUserWidget* UserWidget = Screen.Get();
		UVerticalBox* Box = Find<UVerticalBox>(Screen, TEXT("Box"));
		UWidget* First = Find<UWidget>(Screen, TEXT("First"));
		UWidget* Frame = Find<UWidget>(Screen, TEXT("Frame"));
		ASSERT_TRUE(UserWidget != nullptr && Box != nullptr && First != nullptr && Frame != nullptr);
		// Held weakly because the slot belongs to the link between Box and First and does not
		// outlive the panel.
		const TWeakObjectPtr<UPanelSlot> FirstSlot = First->Slot.Get();
		ASSERT_TRUE(FirstSlot.IsValid());

		// A destroyed panel leaves its children alive, without a parent and out of the tree.
		const TWeakObjectPtr<UVerticalBox> WeakBox = Box;
		// Box is a raw pointer and must not be used after this call. First and Frame stay usable
		// because destroying a panel does not destroy its children.
		StandIn::DestroyWidget(Box);
		EXPECT_FALSE(WeakBox.IsValid());
		EXPECT_FALSE(FirstSlot.IsValid()) << "the slot goes with the panel";
		EXPECT_EQ(First->GetParent(), nullptr);
		EXPECT_EQ(First->Slot.Get(), nullptr);
		// The two lookups differ from here on. The user widget searches what still hangs from the
		// tree's root, so First is no longer found there; the instance also knows detached widgets
		// and finds First as long as it is alive.
		EXPECT_EQ(UserWidget->GetWidgetFromName(FName(TEXT("First"))), nullptr);
		EXPECT_EQ(Screen.FindWidget(FName(TEXT("First"))), First);
		// The root panel drops the entry for Box altogether instead of keeping an empty one.
		EXPECT_EQ(Cast<UPanelWidget>(UserWidget->WidgetTree->RootWidget.Get())->GetChildrenCount(), 0);

		// A destroyed child leaves its panel.
		UWidget* Framed = Find<UWidget>(Screen, TEXT("Framed"));
		// Frame is detached by now but still a working border, so it has to notice that its
		// content is gone. The destroyed child disappears from the instance's lookup as well.
		StandIn::DestroyWidget(Framed);
		EXPECT_EQ(Cast<UBorder>(Frame)->GetContent(), nullptr);
		EXPECT_EQ(Screen.FindWidget(FName(TEXT("Framed"))), nullptr);

		// A destroyed root leaves its tree.
		StandIn::DestroyWidget(Screen.FindWidget(FName(TEXT("RootCanvas"))));
		EXPECT_EQ(UserWidget->WidgetTree->RootWidget.Get(), nullptr);
		EXPECT_EQ(UserWidget->GetWidgetFromName(FName(TEXT("RootCanvas"))), nullptr);

		// Only the user widget object: the tree and its widgets stay; a destroyed tree leaves its owner.
		const TWeakObjectPtr<UWidgetTree> Tree = UserWidget->WidgetTree.Get();
		StandIn::DestroyWidget(UserWidget);
		EXPECT_EQ(Screen.Get(), nullptr);
		EXPECT_TRUE(Tree.IsValid());
		EXPECT_EQ(Screen.FindWidget(FName(TEXT("First"))), First);

		StandIn::FUserWidgetInstance Other = Make({Widget(TEXT("Image"), UImage::StaticClass())});
		// The opposite direction: the tree goes while its owner stays. The owner's pointer must
		// become null, and a lookup by name then finds nothing instead of following a dead tree.
		StandIn::DestroyObject(Other.Get()->WidgetTree.Get());
		EXPECT_EQ(Other.Get()->WidgetTree.Get(), nullptr);
		EXPECT_EQ(Other.Get()->GetWidgetFromName(FName(TEXT("Image"))), nullptr);
	}

	TEST_F(FWidgetBehaviourTest, PanelsMoveChildrenAndRefuseLoopsAndExtraContent)
	{
		StandIn::FUserWidgetInstance Screen = Make({
			Widget(TEXT("Left"), UVerticalBox::StaticClass(), {Widget(TEXT("Item"), UImage::StaticClass())}),
			Widget(TEXT("Right"), UVerticalBox::StaticClass(), {Widget(TEXT("Inner"), UVerticalBox::StaticClass())}),
			Widget(TEXT("Frame"), UBorder::StaticClass(), {Widget(TEXT("Framed"), UImage::StaticClass())}),
		});
		UVerticalBox* Left = Find<UVerticalBox>(Screen, TEXT("Left"));
		UVerticalBox* Right = Find<UVerticalBox>(Screen, TEXT("Right"));
		UVerticalBox* Inner = Find<UVerticalBox>(Screen, TEXT("Inner"));
		UBorder* Frame = Find<UBorder>(Screen, TEXT("Frame"));
		UWidget* Item = Find<UWidget>(Screen, TEXT("Item"));
		ASSERT_TRUE(Left != nullptr && Right != nullptr && Inner != nullptr && Frame != nullptr && Item != nullptr);

		// AddChild takes Item out of Left before it belongs to Right, with no removal by the
		// caller. Right already holds Inner at index 0, so Item is appended at 1.
		ASSERT_NE(Right->AddChild(Item), nullptr);
		EXPECT_EQ(Item->GetParent(), Right);
		EXPECT_EQ(Left->GetChildrenCount(), 0) << "a child is in one panel at a time";
		EXPECT_EQ(Right->GetChildIndex(Item), 1);

		// Inner is a child of Right, so adding Right to it would close a loop. A null slot is the
		// sign of refusal, here and for a panel added to itself, a null child and a border that is
		// already full.
		EXPECT_EQ(Inner->AddChild(Right), nullptr) << "a panel inside its own child";
		EXPECT_EQ(Right->AddChild(Right), nullptr);
		EXPECT_EQ(Right->AddChild(nullptr), nullptr);
		EXPECT_EQ(Frame->AddChild(Item), nullptr) << "a border holds one child";
		// A refused AddChild must leave the child where it was: Item is still in Right although
		// Frame was asked to take it.
		EXPECT_EQ(Item->GetParent(), Right);

		// SetContent replaces what the border holds, where AddChild refuses. It also moves Item
		// out of Right.
		Frame->SetContent(Item);
		EXPECT_EQ(Frame->GetContent(), Item);
		// Framed is out of the tree but not destroyed, so the instance still finds it.
		EXPECT_EQ(Find<UWidget>(Screen, TEXT("Framed"))->GetParent(), nullptr) << "replaced content leaves the border";
		Item->RemoveFromParent();
		EXPECT_EQ(Frame->GetChildrenCount(), 0);
		// Item left Right when it moved into the border, so there is nothing to remove and the
		// call reports false.
		EXPECT_FALSE(Right->RemoveChild(Item));
	}

	TEST_F(FWidgetBehaviourTest, ComboBoxSelectsOptionsIgnoringLetterCase)
	{
		StandIn::FWidgetDesc PickerDesc = Widget(TEXT("Picker"), UComboBoxString::StaticClass());
		PickerDesc.Options = {TEXT("Manny"), TEXT("Quinn"), TEXT("Ada")};
		StandIn::FUserWidgetInstance Screen = Make({PickerDesc});
		UComboBoxString* Picker = Find<UComboBoxString>(Screen, TEXT("Picker"));
		ASSERT_NE(Picker, nullptr);
		EXPECT_EQ(Picker->GetOptionCount(), 3);
		// No selected option was described, so nothing is selected, and that reads as an empty
		// string.
		EXPECT_EQ(Picker->GetSelectedOption(), FString());

		Picker->SetSelectedOption(TEXT("ADA"));
		EXPECT_EQ(Picker->GetSelectedOption(), FString(TEXT("Ada")));
		// Manny is at index 0 and the selected Ada at 2. Removing Manny moves Ada to 1, and the
		// index has to move along; a stale 2 would lie past the end of the two remaining options.
		EXPECT_TRUE(Picker->RemoveOption(TEXT("manny")));
		EXPECT_EQ(Picker->GetSelectedOption(), FString(TEXT("Ada"))) << "the selection follows its option";
		EXPECT_EQ(Picker->GetSelectedIndex(), 1);
		Picker->SetSelectedOption(TEXT("Nobody"));
		EXPECT_EQ(Picker->GetSelectedOption(), FString()) << "an unknown option clears the selection";
		// The options are now Quinn and Ada, so index 0 selects Quinn. Removing the selected
		// option clears the selection; it does not pass to Ada, which takes over index 0.
		Picker->SetSelectedIndex(0);
		EXPECT_TRUE(Picker->RemoveOption(TEXT("Quinn")));
		EXPECT_EQ(Picker->GetSelectedIndex(), INDEX_NONE);
	}
}
