// Copyright Tarnel Demo Editor contributors.
#include "UMGTestSupport.h"

#include "CatalogueScreen.h"
#include "PlayKit/DemoContract.h"

#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Border.h"
#include "Components/CanvasPanel.h"
#include "Components/ComboBoxString.h"
#include "Components/Image.h"
#include "Components/NativeWidgetHost.h"
#include "Components/TextBlock.h"
#include "Components/TileView.h"
#include "Components/VerticalBox.h"
#include "Components/WidgetSwitcher.h"
#include "UObject/Package.h"

namespace
{
	using UMGTest::Widget;

	/** User widgets: their named trees, top-level and nested instances, and how they are found. */
	class FUserWidgetTest : public UMGTest::FWorldFixture
	{
	protected:
		/** The demo's catalogue screen, with a widget whose name has a number. */
		TArray<StandIn::FWidgetDesc> CatalogueTree() const
		{
			DemoFixtures::FCatalogueScreenOptions Options;
			// FName keeps a trailing number apart from the text, so this widget is stored as Cloak
			// with a number. The name lookups below depend on that.
			Options.OtherWidgets.Add(Widget(TEXT("Cloak_2"), UImage::StaticClass()));
			Options.bBadge = false;
			return DemoFixtures::CatalogueTree(Options);
		}

		// Starts from an empty array on each call, so results of one query cannot leak into the
		// next. Context and Class may be null; the tests use that to check the empty result.
		TArray<UUserWidget*> FindAll(UObject* Context, UClass* Class, bool bTopLevelOnly) const
		{
			TArray<UUserWidget*> Found;
			UWidgetBlueprintLibrary::GetAllWidgetsOfClass(Context, Found, Class, bTopLevelOnly);
			return Found;
		}
	};

	TEST_F(FUserWidgetTest, FindsWidgetsByNameAsNamesCompare)
	{
		const StandIn::FUserWidgetInstance Screen = Make(CatalogueTree());
		UUserWidget* UserWidget = Screen.Get();
		ASSERT_NE(UserWidget, nullptr);

		struct FCase
		{
			const TCHAR* Lookup;
			const TCHAR* Expected;
		};
		// A null Expected means that the lookup must find nothing. Letter case is ignored, but the
		// number counts: Cloak has none and Cloak_3 has another one. The leading zero in Cloak_02
		// keeps FName from splitting it, so it is plain text and differs from Cloak_2. WidgetTree
		// is the tree itself, not a widget in it.
		const FCase Cases[] = {
			{TEXT("EditorAssetInspector"), TEXT("EditorAssetInspector")},
			{TEXT("editorassetinspector"), TEXT("EditorAssetInspector")},
			{TEXT("CATALOGTILES"), TEXT("CatalogTiles")},
			{TEXT("cloak_2"), TEXT("Cloak_2")},
			{TEXT("RootCanvas"), TEXT("RootCanvas")},
			{TEXT("Cloak"), nullptr},
			{TEXT("Cloak_02"), nullptr},
			{TEXT("Cloak_3"), nullptr},
			{TEXT("EditorAssetInspectorX"), nullptr},
			{TEXT("WidgetTree"), nullptr},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Lookup);
			const UWidget* Found = UserWidget->GetWidgetFromName(FName(Case.Lookup));
			if (Case.Expected == nullptr)
			{
				EXPECT_EQ(Found, nullptr);
			}
			else
			{
				// Asserts rather than expects, since the next line dereferences Found.
				ASSERT_NE(Found, nullptr);
				EXPECT_EQ(Found->GetName(), FString(Case.Expected)) << "names keep the letter case they were given";
				// The search through the tree and the instance's own lookup must give the same
				// object.
				EXPECT_EQ(Found, Screen.FindWidget(FName(Case.Expected)));
			}
		}

		// The host must sit directly under its switcher, while the root widget at the top of the
		// tree has no parent.
		UWidget* Host = UserWidget->GetWidgetFromName(FName(DemoContract::InspectorHost));
		ASSERT_NE(Host, nullptr);
		ASSERT_NE(Host->GetParent(), nullptr);
		EXPECT_EQ(Host->GetParent()->GetFName(), FName(DemoContract::InspectorSwitcher));
		EXPECT_EQ(UserWidget->WidgetTree->RootWidget->GetParent(), nullptr);
		// The typed lookup checks the class as well as the name: the list is found as a list view,
		// but asking for the same name as a host gives null, not a wrongly cast pointer.
		EXPECT_EQ(UserWidget->WidgetTree->FindWidget<UListView>(FName(DemoContract::CatalogList)), Screen.FindWidget(FName(DemoContract::CatalogList)));
		EXPECT_EQ(UserWidget->WidgetTree->FindWidget<UNativeWidgetHost>(FName(DemoContract::CatalogList)), nullptr);
	}

	TEST_F(FUserWidgetTest, NativeClassesFollowTheEngineHierarchy)
	{
		// The class is looked up by name before it is defined, so tests in one process share a
		// single definition.
		UClass* Catalogue = UMGTest::GetCatalogueClass();
		ASSERT_NE(Catalogue, nullptr);
		struct FCase
		{
			UClass* Class;
			UClass* Base;
			bool bIsChild;
		};
		// The tile view and list view pair is tested in both directions, because IsChildOf must
		// not be symmetric. A native widget host holds content but is not a panel, so code that
		// walks panel children does not reach that content. The last row checks that a class
		// defined at run time joins the same hierarchy.
		const FCase Cases[] = {
			{UTileView::StaticClass(), UListView::StaticClass(), true},
			{UListView::StaticClass(), UTileView::StaticClass(), false},
			{UWidgetSwitcher::StaticClass(), UPanelWidget::StaticClass(), true},
			{UCanvasPanel::StaticClass(), UPanelWidget::StaticClass(), true},
			{UVerticalBox::StaticClass(), UPanelWidget::StaticClass(), true},
			{UBorder::StaticClass(), UPanelWidget::StaticClass(), true},
			{UNativeWidgetHost::StaticClass(), UPanelWidget::StaticClass(), false},
			{UComboBoxString::StaticClass(), UWidget::StaticClass(), true},
			{UUserWidget::StaticClass(), UWidget::StaticClass(), true},
			{Catalogue, UUserWidget::StaticClass(), true},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(*(Case.Class->GetName() + TEXT(" / ") + Case.Base->GetName()));
			EXPECT_EQ(Case.Class->IsChildOf(Case.Base), Case.bIsChild);
		}

		// Classes are found by the names the engine gives them, in the UMG script package.
		for (const TCHAR* Name : {TEXT("ComboBoxString"), TEXT("TileView"), TEXT("NativeWidgetHost"), TEXT("UserWidget"), TEXT("WidgetSwitcher")})
		{
			SCOPED_TRACE(Name);
			// Class names carry no U prefix: UTileView is found as TileView, and its path is
			// /Script/UMG.TileView.
			const UClass* Class = StandIn::FindClass(Name);
			ASSERT_NE(Class, nullptr);
			EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Script/UMG.")) + Name);
		}

		const StandIn::FUserWidgetInstance Screen = Make(CatalogueTree());
		// Cast has to agree with the class table above: the tiles of a real screen pass as their
		// base class and fail as an unrelated one.
		UWidget* Tiles = Screen.FindWidget(FName(DemoContract::CatalogList));
		EXPECT_NE(Cast<UListView>(Tiles), nullptr) << "a tile view is a list view";
		EXPECT_EQ(Cast<UNativeWidgetHost>(Tiles), nullptr);
	}

	TEST_F(FUserWidgetTest, AllWidgetsOfClassAreTopLevelOnesOfTheWorldInCreationOrder)
	{
		UClass* Catalogue = UMGTest::GetCatalogueClass();
		ASSERT_NE(Catalogue, nullptr);
		// These are made outside the viewport, so that the order of adding can differ from the
		// order of creation. Plain has the base class and Hidden is never added, which lets the
		// queries below tell the class filter from the top-level filter.
		const StandIn::FUserWidgetInstance First = Make({}, Catalogue, false, TEXT("First"));
		const StandIn::FUserWidgetInstance Nested = MakeNested(First, {}, TEXT("Nested"));
		const StandIn::FUserWidgetInstance Plain = Make({}, nullptr, false, TEXT("Plain"));
		const StandIn::FUserWidgetInstance Hidden = Make({}, Catalogue, false, TEXT("Hidden"));
		const StandIn::FUserWidgetInstance Last = Make({}, Catalogue, false, TEXT("Last"));
		// Added to the viewport in the opposite order: the result follows creation order all the same.
		ASSERT_TRUE(StandIn::AddToViewport(Last.Get()));
		ASSERT_TRUE(StandIn::AddToViewport(Plain.Get()));
		ASSERT_TRUE(StandIn::AddToViewport(First.Get()));
		EXPECT_FALSE(StandIn::AddToViewport(Nested.Get())) << "a nested instance is never top-level";

		// A second world shows that results are limited to the world of the context. It goes into
		// Others and its widget into Instances, so TearDown destroys both; the sweep there by
		// world covers World alone.
		UWorld* OtherWorld = NewObject<UWorld>(nullptr, FName(TEXT("OtherWorld")));
		Others.Add(OtherWorld);
		StandIn::FUserWidgetDesc ElsewhereDesc;
		ElsewhereDesc.Class = Catalogue;
		StandIn::FUserWidgetInstance Elsewhere;
		FString Error;
		ASSERT_TRUE(StandIn::MakeUserWidget(OtherWorld, ElsewhereDesc, Elsewhere, Error)) << *Error;
		Instances.Add(Elsewhere);
		ASSERT_TRUE(StandIn::AddToViewport(Elsewhere.Get()));

		// Joins the names with commas, so that one string comparison checks both which widgets
		// were found and their order.
		auto Names = [](const TArray<UUserWidget*>& Widgets)
		{
			FString Joined;
			for (const UUserWidget* UserWidget : Widgets)
			{
				Joined += (Joined.IsEmpty() ? TEXT("") : TEXT(",")) + UserWidget->GetName();
			}
			return Joined;
		};
		// First was described with an empty tree but still has a root panel, which serves here as
		// a context that is neither a world nor a user widget.
		UObject* WidgetInWorld = First.FindWidget(FName(TEXT("RootCanvas")));
		EXPECT_STREQ(*Names(FindAll(World, UUserWidget::StaticClass(), true)), TEXT("First,Plain,Last"));
		EXPECT_STREQ(*Names(FindAll(WidgetInWorld, UUserWidget::StaticClass(), true)), TEXT("First,Plain,Last")) << "any object of the world is a context";
		// Plain drops out because its class is the base of Catalogue, not a child of it.
		EXPECT_STREQ(*Names(FindAll(World, Catalogue, true)), TEXT("First,Last"));
		// Without the top-level filter, the nested instance and the one never added to the
		// viewport appear too, each at its place in creation order.
		EXPECT_STREQ(*Names(FindAll(World, UUserWidget::StaticClass(), false)), TEXT("First,Nested,Plain,Hidden,Last"));
		// Elsewhere was described without a name, so the expected text is read from the widget
		// itself.
		EXPECT_STREQ(*Names(FindAll(OtherWorld, UUserWidget::StaticClass(), true)), *Elsewhere.Get()->GetName());
		// A null context, a null class and an object outside any world each give an empty result
		// instead of a failure.
		EXPECT_STREQ(*Names(FindAll(nullptr, UUserWidget::StaticClass(), true)), TEXT(""));
		EXPECT_STREQ(*Names(FindAll(World, nullptr, true)), TEXT(""));
		EXPECT_STREQ(*Names(FindAll(GetTransientPackage(), UUserWidget::StaticClass(), true)), TEXT("")) << "no world, no widgets";

		// The array starts with an entry, so an early return that skipped the clearing would show
		// up here.
		TArray<UUserWidget*> Reused = {First.Get()};
		UWidgetBlueprintLibrary::GetAllWidgetsOfClass(World, Reused, UTileView::StaticClass(), true);
		EXPECT_TRUE(Reused.IsEmpty()) << "a class that is no user widget class finds nothing, and the array is emptied first";

		// Two ways to leave the result: Plain is merely taken out of the viewport and stays alive,
		// while First is destroyed. Of First, Plain and Last, one name remains.
		StandIn::RemoveFromViewport(Plain.Get());
		StandIn::DestroyWidget(First.Get());
		EXPECT_STREQ(*Names(FindAll(World, UUserWidget::StaticClass(), true)), TEXT("Last")) << "out of the viewport, or destroyed";
		EXPECT_NE(Plain.Get(), nullptr) << "leaving the viewport destroys nothing";
	}

	TEST_F(FUserWidgetTest, NestedInstancesLiveInTheirParentsTree)
	{
		const StandIn::FUserWidgetInstance Outer = Make(CatalogueTree(), nullptr, true, TEXT("Outer"));
		// Both instances use the same widget names. That is no clash, because names have to be
		// unique within one tree, not across nested ones.
		const StandIn::FUserWidgetInstance Inner = MakeNested(Outer, CatalogueTree(), TEXT("Inner"));
		UUserWidget* InnerWidget = Inner.Get();
		ASSERT_NE(InnerWidget, nullptr);

		EXPECT_EQ(Outer.Get()->GetWidgetFromName(FName(TEXT("Inner"))), InnerWidget);
		// The nested instance becomes a child of the parent's root panel. It still reports the
		// parent's world, although it is not in the viewport itself.
		EXPECT_EQ(InnerWidget->GetParent(), Outer.Get()->WidgetTree->RootWidget.Get());
		EXPECT_EQ(InnerWidget->GetWorld(), World);
		EXPECT_FALSE(InnerWidget->IsInViewport());
		// Each tree finds its own widgets: the outer one does not look into the inner one's tree.
		EXPECT_NE(InnerWidget->GetWidgetFromName(FName(DemoContract::CatalogList)), Outer.Get()->GetWidgetFromName(FName(DemoContract::CatalogList)));
		EXPECT_EQ(InnerWidget->GetWidgetFromName(FName(DemoContract::CatalogList)), Inner.FindWidget(FName(DemoContract::CatalogList)));

		StandIn::FUserWidgetDesc Clash;
		Clash.Class = UUserWidget::StaticClass();
		// Differs from the existing CatalogTiles in letter case alone, which is enough to be
		// refused because names compare without case.
		Clash.Name = FName(TEXT("catalogtiles"));
		StandIn::FUserWidgetInstance Refused;
		FString Error;
		EXPECT_FALSE(StandIn::MakeNestedUserWidget(Outer.Get(), Clash, Refused, Error)) << "the name is taken in the parent's tree";
		EXPECT_FALSE(Error.IsEmpty());

		// Removing the outer instance destroys the nested one with it.
		const TWeakObjectPtr<UWidget> InnerTiles = Inner.FindWidget(FName(DemoContract::CatalogList));
		// Outer is destroyed by hand, yet both instances remain in Instances and are passed to
		// DestroyUserWidget again in TearDown. That function must therefore accept an instance
		// whose widgets are already gone.
		StandIn::DestroyUserWidget(Outer);
		EXPECT_EQ(Inner.Get(), nullptr);
		EXPECT_FALSE(InnerTiles.IsValid());
	}

	TEST_F(FUserWidgetTest, BadDescriptionsAreRefusedWithAReasonAndMakeNothing)
	{
		// Takes the description by value and returns the changed copy, so each row of the table
		// owns its settings. The item comes from MakeObject, which registers it for destruction in
		// TearDown.
		auto WithItems = [this](StandIn::FWidgetDesc Desc)
		{
			Desc.Items.Add(MakeObject<UImage>(TEXT("Item")));
			return Desc;
		};
		auto WithActive = [](StandIn::FWidgetDesc Desc, int32 Index)
		{
			Desc.ActiveIndex = Index;
			return Desc;
		};
		// The selection is given apart from the options, so that a row can select something that
		// is not offered.
		auto WithOptions = [](StandIn::FWidgetDesc Desc, TArray<FString> Options, const TCHAR* Selected)
		{
			Desc.Options = MoveTemp(Options);
			Desc.SelectedOption = Selected;
			return Desc;
		};
		struct FCase
		{
			const TCHAR* Label;
			TArray<StandIn::FWidgetDesc> Tree;
			const TCHAR* ExpectedInError;
		};
		// Each row holds one mistake and a piece of text that the error must contain, so a refusal
		// for some other reason fails the test. The name rootcanvas counts as used twice because
		// the root panel already has it. With one child the only valid active index is 0, so 1 is
		// refused; a switcher without children refuses -1. In the deep tree A and B are valid, and
		// the error must name C, the image that was given a child.
		const FCase Cases[] = {
			{TEXT("no class"), {Widget(TEXT("A"), nullptr)}, TEXT("\"A\"")},
			{TEXT("not a widget class"), {Widget(TEXT("A"), UWorld::StaticClass())}, TEXT("not a widget class")},
			{TEXT("abstract class"), {Widget(TEXT("A"), UPanelWidget::StaticClass())}, TEXT("abstract")},
			{TEXT("no name"), {Widget(TEXT(""), UImage::StaticClass())}, TEXT("no name")},
			{TEXT("name used twice, in other letter case"), {Widget(TEXT("Host"), UImage::StaticClass()), Widget(TEXT("host"), UImage::StaticClass())}, TEXT("twice")},
			{TEXT("name of the root panel"), {Widget(TEXT("rootcanvas"), UImage::StaticClass())}, TEXT("twice")},
			{TEXT("children of a leaf"), {Widget(TEXT("A"), UImage::StaticClass(), {Widget(TEXT("B"), UImage::StaticClass())})}, TEXT("not a panel")},
			{TEXT("two children of a border"), {Widget(TEXT("A"), UBorder::StaticClass(), {Widget(TEXT("B"), UImage::StaticClass()), Widget(TEXT("C"), UImage::StaticClass())})}, TEXT("one child")},
			{TEXT("items of a panel"), {WithItems(Widget(TEXT("A"), UVerticalBox::StaticClass()))}, TEXT("not a list view")},
			{TEXT("active child of a box"), {WithActive(Widget(TEXT("A"), UVerticalBox::StaticClass()), 0)}, TEXT("not a widget switcher")},
			{TEXT("active index past the children"), {WithActive(Widget(TEXT("A"), UWidgetSwitcher::StaticClass(), {Widget(TEXT("B"), UImage::StaticClass())}), 1)}, TEXT("names no child")},
			{TEXT("negative active index"), {WithActive(Widget(TEXT("A"), UWidgetSwitcher::StaticClass()), -1)}, TEXT("names no child")},
			{TEXT("options of a text"), {WithOptions(Widget(TEXT("A"), UTextBlock::StaticClass()), {TEXT("Manny")}, TEXT(""))}, TEXT("not a combo box")},
			{TEXT("selected option not offered"), {WithOptions(Widget(TEXT("A"), UComboBoxString::StaticClass()), {TEXT("Manny")}, TEXT("Quinn"))}, TEXT("\"Quinn\"")},
			{TEXT("error deep in the tree"), {Widget(TEXT("A"), UVerticalBox::StaticClass(), {Widget(TEXT("B"), UBorder::StaticClass(), {Widget(TEXT("C"), UImage::StaticClass(), {Widget(TEXT("D"), UImage::StaticClass())})})})}, TEXT("\"C\"")},
		};
		// Counted after Cases is built, because the list item in the table is a UImage and so a
		// live widget itself. Counting earlier would make the comparison after the loop off by
		// one.
		const int32 LiveWidgetsBefore = StandIn::GetLiveObjects(UWidget::StaticClass()).Num();
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Label);
			StandIn::FUserWidgetDesc Desc;
			Desc.Class = UUserWidget::StaticClass();
			Desc.Tree = Case.Tree;
			// Instance and Error are new for each case, so a result or message from an earlier row
			// cannot satisfy the checks.
			StandIn::FUserWidgetInstance Instance;
			FString Error;
			EXPECT_FALSE(StandIn::MakeUserWidget(World, Desc, Instance, Error));
			EXPECT_TRUE(Error.Contains(Case.ExpectedInError)) << *Error;
			EXPECT_EQ(Instance.Get(), nullptr);
		}
		// A refused description must leave no widget behind, not even the valid parts of a tree
		// whose mistake lies deeper. The count is compared once, so a failure here does not tell
		// which row caused it.
		EXPECT_EQ(StandIn::GetLiveObjects(UWidget::StaticClass()).Num(), LiveWidgetsBefore);

		// The class of the user widget itself is checked as well: an image is a widget but not a
		// user widget.
		StandIn::FUserWidgetDesc NotAUserWidget;
		NotAUserWidget.Class = UImage::StaticClass();
		StandIn::FUserWidgetInstance Instance;
		FString Error;
		EXPECT_FALSE(StandIn::MakeUserWidget(World, NotAUserWidget, Instance, Error));
		EXPECT_TRUE(Error.Contains(TEXT("UserWidget"))) << *Error;
		// With a valid class set, the null world is the one remaining reason to refuse.
		NotAUserWidget.Class = UUserWidget::StaticClass();
		EXPECT_FALSE(StandIn::MakeUserWidget(nullptr, NotAUserWidget, Instance, Error)) << "no world";
	}

	TEST_F(FUserWidgetTest, DescriptionsSetVisibilityItemsActiveChildAndOptions)
	{
		// List items are plain objects and not part of the widget tree, so Entry is not among the
		// widgets counted below.
		UImage* Entry = MakeObject<UImage>(TEXT("Entry"));
		StandIn::FWidgetDesc Badge = Widget(TEXT("Badge"), UImage::StaticClass());
		Badge.Visibility = ESlateVisibility::Collapsed;
		StandIn::FWidgetDesc Switcher = Widget(TEXT("Switcher"), UWidgetSwitcher::StaticClass(), {Widget(TEXT("A"), UImage::StaticClass()), Widget(TEXT("B"), UImage::StaticClass())});
		// The index counts from zero, so 1 makes B the active child.
		Switcher.ActiveIndex = 1;
		StandIn::FWidgetDesc Tiles = Widget(TEXT("Tiles"), UTileView::StaticClass());
		Tiles.Items = {Entry};
		StandIn::FWidgetDesc Picker = Widget(TEXT("Picker"), UComboBoxString::StaticClass());
		Picker.Options = {TEXT("Manny"), TEXT("Quinn")};
		// Written in lower case on purpose: the option is matched without case, and the widget
		// reports it as offered, Quinn.
		Picker.SelectedOption = TEXT("quinn");

		const StandIn::FUserWidgetInstance Screen = Make({Badge, Switcher, Tiles, Picker});
		EXPECT_EQ(Screen.FindWidget(FName(TEXT("Badge")))->GetVisibility(), ESlateVisibility::Collapsed);
		EXPECT_EQ(Cast<UWidgetSwitcher>(Screen.FindWidget(FName(TEXT("Switcher"))))->GetActiveWidget(), Screen.FindWidget(FName(TEXT("B"))));
		EXPECT_EQ(Cast<UListView>(Screen.FindWidget(FName(TEXT("Tiles"))))->GetListItems(), TArray<UObject*>({Entry}));
		EXPECT_EQ(Cast<UComboBoxString>(Screen.FindWidget(FName(TEXT("Picker"))))->GetSelectedOption(), FString(TEXT("Quinn")));
		// The root panel, Badge, Switcher, its children A and B, Tiles and Picker make seven.
		// Depth first they take indexes 0 to 6, so A is at 3 and Tiles follows B at 5. The
		// assertion also protects the indexing below.
		ASSERT_EQ(Screen.Widgets.Num(), 7);
		EXPECT_EQ(Screen.Widgets[0].Key, FName(TEXT("RootCanvas")));
		EXPECT_EQ(Screen.Widgets[3].Key, FName(TEXT("A"))) << "depth first, in description order";
		EXPECT_EQ(Screen.Widgets[5].Key, FName(TEXT("Tiles")));
	}
}
