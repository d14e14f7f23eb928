// Copyright Tarnel Demo Editor contributors.
#include "StandIn/UMG.h"
#include "UMGAccess.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/ComboBoxString.h"
#include "Components/ContentWidget.h"
#include "Components/ListView.h"
#include "Components/NativeWidgetHost.h"
#include "Components/PanelWidget.h"
#include "Components/WidgetSwitcher.h"
#include "Engine/World.h"
#include "StandIn/Objects.h"
#include "UObject/UObjectIterator.h"

namespace StandIn
{
	namespace
	{
		// Builds whole user widgets from plain descriptions and tears them down again. A
		// description is validated in full before anything is made, so a bad one leaves no objects
		// behind. Then the user widget, its root panel and the described widgets are made in that
		// order and recorded by name in an instance. Teardown gathers the objects from the tree
		// and from that record first and destroys them afterwards, so widgets that have left the
		// tree are reached as well.
		FString Quoted(FName Name)
		{
			return FString(TEXT("\"")) + Name.ToString() + TEXT("\"");
		}

		// Checks one description and then its children, depth first. The first problem ends the
		// whole walk, with its message in OutError. UsedNames is shared by all levels, so a name
		// must be unique in the whole tree and not just among siblings.
		bool ValidateWidget(const FWidgetDesc& Desc, TArray<FName>& UsedNames, FString& OutError)
		{
			if (Desc.Name.IsNone())
			{
				OutError = TEXT("a widget has no name");
				return false;
			}
			const FString Widget = FString(TEXT("widget ")) + Quoted(Desc.Name);
			if (UsedNames.Contains(Desc.Name))
			{
				OutError = Widget + TEXT(": the name is used twice in the tree");
				return false;
			}
			// Added before the children are checked, so a child cannot take the name of its own
			// parent.
			UsedNames.Add(Desc.Name);

			const UClass* Class = Desc.Class;
			if (Class == nullptr || !Class->IsChildOf(UWidget::StaticClass()))
			{
				OutError = Widget + TEXT(": the class is not a widget class");
				return false;
			}
			const FString ClassName = Class->GetName();
			// An abstract class cannot be constructed; without this check BuildWidget would get
			// null and leave out the widget and everything below it.
			if (Class->HasAnyClassFlags(CLASS_Abstract))
			{
				OutError = Widget + TEXT(": the class ") + ClassName + TEXT(" is abstract");
				return false;
			}
			if (Desc.Children.Num() > 0)
			{
				if (!Class->IsChildOf(UPanelWidget::StaticClass()))
				{
					OutError = Widget + TEXT(": the class ") + ClassName + TEXT(" is not a panel and takes no children");
					return false;
				}
				// A panel for one child would refuse the second in AddChild, and that widget would
				// be made but hang outside the tree.
				if (Class->IsChildOf(UContentWidget::StaticClass()) && Desc.Children.Num() > 1)
				{
					OutError = Widget + TEXT(": the class ") + ClassName + TEXT(" takes one child only");
					return false;
				}
			}
			if (Desc.Items.Num() > 0)
			{
				if (!Class->IsChildOf(UListView::StaticClass()))
				{
					OutError = Widget + TEXT(": the class ") + ClassName + TEXT(" is not a list view and takes no items");
					return false;
				}
				if (Desc.Items.Contains(nullptr))
				{
					OutError = Widget + TEXT(": an item is null");
					return false;
				}
			}
			if (Desc.ActiveIndex.IsSet())
			{
				if (!Class->IsChildOf(UWidgetSwitcher::StaticClass()))
				{
					OutError = Widget + TEXT(": the class ") + ClassName + TEXT(" is not a widget switcher and has no active child");
					return false;
				}
				const int32 Active = Desc.ActiveIndex.GetValue();
				// Index 0 passes even without children, as an empty switcher holds 0 anyway. With
				// three children 0 to 2 pass and 3 is an error; the switcher itself would quietly
				// clamp it to 2.
				if (Active < 0 || (Active > 0 && Active >= Desc.Children.Num()))
				{
					OutError = Widget + FString::Printf(TEXT(": the active index %d names no child"), Active);
					return false;
				}
			}
			if (Desc.Options.Num() > 0 || !Desc.SelectedOption.IsEmpty())
			{
				if (!Class->IsChildOf(UComboBoxString::StaticClass()))
				{
					OutError = Widget + TEXT(": the class ") + ClassName + TEXT(" is not a combo box and takes no options");
					return false;
				}
				// Case is ignored, so "red" may select the option "Red". An empty SelectedOption
				// stands for no selection and is not looked up.
				if (!Desc.SelectedOption.IsEmpty() && !Desc.Options.ContainsByPredicate([&Desc](const FString& Option)
						{
							return Option.Equals(Desc.SelectedOption, ESearchCase::IgnoreCase);
						}))
				{
					OutError = Widget + TEXT(": the selected option \"") + Desc.SelectedOption + TEXT("\" is not one of its options");
					return false;
				}
			}
			for (const FWidgetDesc& Child : Desc.Children)
			{
				if (!ValidateWidget(Child, UsedNames, OutError))
				{
					return false;
				}
			}
			return true;
		}

		// The entry is weak, so the record does not keep the widget alive and gives null once it
		// is destroyed.
		void RecordWidget(FUserWidgetInstance& Instance, UWidget* Widget)
		{
			Instance.Widgets.Add(TPair<FName, TWeakObjectPtr<UWidget>>(Widget->GetFName(), TWeakObjectPtr<UWidget>(Widget)));
		}

		/** Makes the widget of a validated description in Tree, under Parent. */
		void BuildWidget(UWidgetTree& Tree, UPanelWidget& Parent, const FWidgetDesc& Desc, FUserWidgetInstance& Instance)
		{
			UWidget* Widget = Tree.ConstructWidget<UWidget>(Desc.Class, Desc.Name);
			// Without the widget its children have no panel to go into, so the whole branch is
			// left out.
			if (Widget == nullptr)
			{
				return;
			}
			RecordWidget(Instance, Widget);
			Widget->SetVisibility(Desc.Visibility);
			Parent.AddChild(Widget);

			if (UPanelWidget* Panel = Cast<UPanelWidget>(Widget))
			{
				for (const FWidgetDesc& Child : Desc.Children)
				{
					BuildWidget(Tree, *Panel, Child, Instance);
				}
			}
			if (UWidgetSwitcher* Switcher = Cast<UWidgetSwitcher>(Widget))
			{
				// Must follow the children, because the switcher clamps to those it has: an index
				// of 2 set on an empty switcher would become 0. An unset ActiveIndex selects the
				// first child.
				Switcher->SetActiveWidgetIndex(Desc.ActiveIndex.Get(0));
			}
			if (UListView* ListView = Cast<UListView>(Widget))
			{
				ListView->SetListItems(Desc.Items);
			}
			if (UComboBoxString* ComboBox = Cast<UComboBoxString>(Widget))
			{
				for (const FString& Option : Desc.Options)
				{
					ComboBox->AddOption(Option);
				}
				// Comes after the options, so that the one it names is already in the list.
				ComboBox->SetSelectedOption(Desc.SelectedOption);
			}
		}

		/** Gives a new user widget its root panel and the described widgets. */
		bool BuildUserWidget(UUserWidget* UserWidget, const FUserWidgetDesc& Desc, FUserWidgetInstance& OutInstance, FString& OutError)
		{
			UWidgetTree* Tree = UserWidget->WidgetTree;
			UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), Desc.RootName);
			if (Root == nullptr)
			{
				OutError = FString(TEXT("cannot make the root panel ")) + Quoted(Desc.RootName);
				// OutInstance is not filled in yet, so the caller has no hold on these two objects
				// and they must be destroyed here.
				DestroyObject(Tree);
				DestroyObject(UserWidget);
				return false;
			}
			Tree->RootWidget = Root;

			// Drops whatever an earlier use left in the instance, so old entries cannot answer
			// FindWidget.
			OutInstance = FUserWidgetInstance();
			OutInstance.UserWidget = UserWidget;
			OutInstance.WidgetTree = Tree;
			RecordWidget(OutInstance, Root);
			for (const FWidgetDesc& Child : Desc.Tree)
			{
				BuildWidget(*Tree, *Root, Child, OutInstance);
			}
			return true;
		}

		/** Adds the user widget, its tree and, for every user widget nested in the tree, the same. */
		void CollectUserWidget(UUserWidget* UserWidget, UWidgetTree* Tree, TArray<FWeakObjectPtr>& OutObjects)
		{
			// The user widget and the tree are tested separately, as either can be null while the
			// other still has to be gathered.
			if (UserWidget != nullptr)
			{
				OutObjects.Add(FWeakObjectPtr(UserWidget));
			}
			if (Tree == nullptr)
			{
				return;
			}
			OutObjects.Add(FWeakObjectPtr(Tree));
			// The walk follows panel children only and does not enter the tree of a nested user
			// widget, hence the recursion. The recursive call also adds the nested user widget
			// itself.
			Tree->ForEachWidget([&OutObjects](UWidget* Widget)
				{
					if (UUserWidget* Nested = Cast<UUserWidget>(Widget))
					{
						CollectUserWidget(Nested, Nested->WidgetTree, OutObjects);
					}
					else
					{
						OutObjects.Add(FWeakObjectPtr(Widget));
					}
				});
		}

		// The list may hold an object twice. Each weak pointer is resolved only when its turn
		// comes, so an object that has gone by then is no longer reached through it.
		void DestroyAll(const TArray<FWeakObjectPtr>& Objects)
		{
			for (const FWeakObjectPtr& Object : Objects)
			{
				DestroyObject(Object.Get());
			}
		}
	}

	UUserWidget* FUserWidgetInstance::Get() const
	{
		return UserWidget.Get();
	}

	// Searches the record made at build time, not the tree, so a widget that has been taken out of
	// the tree is still found while it lives. An unknown name and a destroyed widget both give
	// null.
	UWidget* FUserWidgetInstance::FindWidget(FName Name) const
	{
		for (const TPair<FName, TWeakObjectPtr<UWidget>>& Entry : Widgets)
		{
			if (Entry.Key == Name)
			{
				return Entry.Value.Get();
			}
		}
		return nullptr;
	}

	bool ValidateUserWidgetDesc(const FUserWidgetDesc& Desc, FString& OutError)
	{
		if (Desc.Class == nullptr || !Desc.Class->IsChildOf(UUserWidget::StaticClass()))
		{
			OutError = TEXT("the class of a user widget must be UserWidget or derive from it");
			return false;
		}
		if (Desc.Class->HasAnyClassFlags(CLASS_Abstract))
		{
			OutError = FString(TEXT("the class ")) + Desc.Class->GetName() + TEXT(" is abstract");
			return false;
		}
		if (Desc.RootName.IsNone())
		{
			OutError = TEXT("the root panel has no name");
			return false;
		}
		TArray<FName> UsedNames;
		// Reserved before the walk, so a described widget with the root panel's name is reported
		// as a duplicate.
		UsedNames.Add(Desc.RootName);
		for (const FWidgetDesc& Widget : Desc.Tree)
		{
			if (!ValidateWidget(Widget, UsedNames, OutError))
			{
				return false;
			}
		}
		return true;
	}

	// OutInstance is written only when the result is true; when it is false, OutError says why.
	bool MakeUserWidget(UWorld* World, const FUserWidgetDesc& Desc, FUserWidgetInstance& OutInstance, FString& OutError)
	{
		if (!IsValid(World))
		{
			OutError = TEXT("there is no world to make the user widget in");
			return false;
		}
		if (!ValidateUserWidgetDesc(Desc, OutError))
		{
			return false;
		}
		UUserWidget* UserWidget = UUserWidget::CreateWidgetInstance(*World, Desc.Class, Desc.Name);
		// The class has passed validation and the world is valid, so a name already in use is the
		// one reason left for null.
		if (UserWidget == nullptr)
		{
			OutError = FString(TEXT("the world has an object named ")) + Quoted(Desc.Name) + TEXT(" already");
			return false;
		}
		return BuildUserWidget(UserWidget, Desc, OutInstance, OutError);
	}

	bool MakeNestedUserWidget(UUserWidget* Parent, const FUserWidgetDesc& Desc, FUserWidgetInstance& OutInstance, FString& OutError)
	{
		UWidgetTree* ParentTree = IsValid(Parent) ? Parent->WidgetTree.Get() : nullptr;
		UPanelWidget* ParentRoot = ParentTree != nullptr ? Cast<UPanelWidget>(ParentTree->RootWidget.Get()) : nullptr;
		// Room is checked before anything is made, so that the AddChild at the end is not refused
		// for want of it.
		if (ParentRoot == nullptr || !ParentRoot->CanAddMoreChildren())
		{
			OutError = TEXT("the parent user widget has no root panel to nest the user widget in");
			return false;
		}
		if (!ValidateUserWidgetDesc(Desc, OutError))
		{
			return false;
		}
		// Made inside the parent's tree, which lets the nested user widget find its world through
		// the parent.
		UUserWidget* UserWidget = UUserWidget::CreateWidgetInstance(*ParentTree, Desc.Class, Desc.Name);
		if (UserWidget == nullptr)
		{
			OutError = FString(TEXT("the parent's tree has a widget named ")) + Quoted(Desc.Name) + TEXT(" already");
			return false;
		}
		if (!BuildUserWidget(UserWidget, Desc, OutInstance, OutError))
		{
			return false;
		}
		// Attached last, once it is complete. If building fails, BuildUserWidget has destroyed the
		// new objects and the parent's panel was never touched.
		ParentRoot->AddChild(UserWidget);
		return true;
	}

	bool AddToViewport(UUserWidget* UserWidget)
	{
		if (!IsValid(UserWidget))
		{
			return false;
		}
		UserWidget->AddToViewport();
		// Read back and not assumed, because a user widget that sits in a panel ignores the
		// request.
		return UserWidget->IsInViewport();
	}

	void RemoveFromViewport(UUserWidget* UserWidget)
	{
		// The viewport test matters: RemoveFromParent would also pull a nested user widget out of
		// its panel.
		if (IsValid(UserWidget) && UserWidget->IsInViewport())
		{
			UserWidget->RemoveFromParent();
		}
	}

	void DestroyWidget(UWidget* Widget)
	{
		DestroyObject(Widget);
	}

	void DestroyUserWidget(const FUserWidgetInstance& Instance)
	{
		TArray<FWeakObjectPtr> Objects;
		CollectUserWidget(Instance.UserWidget.Get(), Instance.WidgetTree.Get(), Objects);
		// Widgets made for the instance that have left its tree since.
		for (const TPair<FName, TWeakObjectPtr<UWidget>>& Entry : Instance.Widgets)
		{
			if (UWidget* Widget = Entry.Value.Get())
			{
				UUserWidget* Nested = Cast<UUserWidget>(Widget);
				// For a plain widget both arguments are null and this adds nothing.
				CollectUserWidget(Nested, Nested != nullptr ? Nested->WidgetTree.Get() : nullptr, Objects);
				// A widget still in the tree is now listed twice, which DestroyAll allows for.
				Objects.Add(FWeakObjectPtr(Widget));
			}
		}
		DestroyAll(Objects);
	}

	void DestroyUserWidgetsInWorld(UWorld* World)
	{
		if (World == nullptr)
		{
			return;
		}
		// Everything is gathered first: once a user widget goes, those nested in it belong to no world.
		TArray<FWeakObjectPtr> Objects;
		for (TObjectIterator<UUserWidget> It; It; ++It)
		{
			// Nested user widgets match here too and are gathered again through their parents; the
			// duplicates do no harm in DestroyAll.
			if (It->GetWorld() == World)
			{
				CollectUserWidget(*It, It->WidgetTree.Get(), Objects);
			}
		}
		DestroyAll(Objects);
	}

	void SetListSelection(UListView* ListView, const TArray<UObject*>& Items)
	{
		if (IsValid(ListView))
		{
			FUMGAccess::SetListSelection(*ListView, Items);
		}
	}

	// A host is listed whether or not it holds content, so callers have to check Content
	// themselves.
	TArray<FHostContent> GetNativeWidgetHostContents()
	{
		TArray<FHostContent> Contents;
		for (TObjectIterator<UNativeWidgetHost> It; It; ++It)
		{
			FHostContent Entry;
			Entry.Host = *It;
			Entry.Content = It->GetContent();
			Contents.Add(Entry);
		}
		return Contents;
	}
}
