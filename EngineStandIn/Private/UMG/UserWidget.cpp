// Copyright Tarnel Demo Editor contributors.
#include "Blueprint/UserWidget.h"

#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Blueprint/WidgetTree.h"
#include "Components/PanelWidget.h"
#include "Engine/World.h"
#include "StandIn/Objects.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"

// Makes user widgets that own a widget tree, searches those trees and finds the user widgets of a
// world. Creation in a world, in a tree or through ConstructWidgetOfClass ends in
// CreateInstanceInternal, which adds the tree. A search starts at the root widget and goes down
// through panel children. The world of a user widget is not stored but found through the chain of
// objects it was made in.
STANDIN_IMPLEMENT_CLASS(UWidgetTree, UMG)
STANDIN_IMPLEMENT_CLASS(UUserWidget, UMG)
STANDIN_IMPLEMENT_CLASS(UWidgetBlueprintLibrary, UMG)

namespace
{
	const FName WidgetTreeName(TEXT("WidgetTree"));

	/** Whether objects of Class can be made in Outer under Name: a concrete class and a free name. */
	bool CanMakeObject(const UObject* Outer, const UClass* Class, FName Name)
	{
		if (Class == nullptr || Class->HasAnyClassFlags(CLASS_Abstract))
		{
			return false;
		}
		// A name of None is not looked up, as NewObject then picks a free one. A taken name is
		// refused here, before NewObject is asked for a second object under it.
		return Name.IsNone() || StaticFindObject(nullptr, const_cast<UObject*>(Outer), *Name.ToString()) == nullptr;
	}

	/** Visits Widget's children depth first; stops, returning true, once Visit returns true. */
	bool VisitChildren(UWidget* Widget, const TFunction<bool(UWidget*)>& Visit)
	{
		// Only panels have children to descend into. A nested user widget is visited itself, but
		// its own tree is not.
		const UPanelWidget* Panel = Cast<UPanelWidget>(Widget);
		if (Panel == nullptr)
		{
			return false;
		}
		// By index, as GetAllChildren would copy the children on every lookup by name.
		for (int32 Index = 0; Index < Panel->GetChildrenCount(); ++Index)
		{
			UWidget* Child = Panel->GetChildAt(Index);
			// The child comes before its descendants, and the first true result skips everything
			// that is left.
			if (Child != nullptr && (Visit(Child) || VisitChildren(Child, Visit)))
			{
				return true;
			}
		}
		return false;
	}

	bool VisitTree(const UWidgetTree& Tree, const TFunction<bool(UWidget*)>& Visit)
	{
		UWidget* Root = Tree.RootWidget.Get();
		return Root != nullptr && (Visit(Root) || VisitChildren(Root, Visit));
	}
}

UWidget* UWidgetTree::FindWidget(const FName& Name) const
{
	UWidget* Found = nullptr;
	VisitTree(*this, [&Found, &Name](UWidget* Widget)
		{
			if (Widget->GetFName() == Name)
			{
				Found = Widget;
				return true;
			}
			return false;
		});
	return Found;
}

void UWidgetTree::ForEachWidget(TFunction<void(UWidget*)> Predicate) const
{
	// The visitor always returns false, so the walk does not stop early. Predicate must not add or
	// remove children: taking one out shifts the later ones down, and the index loop would skip
	// the next.
	VisitTree(*this, [&Predicate](UWidget* Widget)
		{
			Predicate(Widget);
			return false;
		});
}

void UWidgetTree::BeginDestroy()
{
	// User widgets are found by comparing their pointer, so it does not matter in which object the
	// tree was made.
	for (TObjectIterator<UUserWidget> It(true); It; ++It)
	{
		if (It->WidgetTree.Get() == this)
		{
			It->WidgetTree = nullptr;
		}
	}
	Super::BeginDestroy();
}

UWidget* UWidgetTree::ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName)
{
	if (!CanMakeObject(this, WidgetClass, WidgetName))
	{
		return nullptr;
	}
	// User widgets need the factory that also gives them a WidgetTree; NewObject on its own would
	// skip that step.
	if (WidgetClass->IsChildOf(UUserWidget::StaticClass()))
	{
		return UUserWidget::CreateInstanceInternal(this, WidgetClass, WidgetName);
	}
	return NewObject<UWidget>(this, WidgetClass, WidgetName);
}

UWidget* UUserWidget::GetWidgetFromName(const FName& Name) const
{
	return WidgetTree != nullptr ? WidgetTree->FindWidget(Name) : nullptr;
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
	// A user widget that sits in a panel is shown by that panel and must not count as top level as
	// well.
	if (!IsGarbage() && GetParent() == nullptr)
	{
		bIsInViewport = true;
	}
}

void UUserWidget::RemoveFromParent()
{
	bIsInViewport = false;
	Super::RemoveFromParent();
}

UWorld* UUserWidget::GetWorld() const
{
	// For a nested user widget the way up is the parent's tree, the parent user widget and then
	// the world.
	return GetTypedOuter<UWorld>();
}

void UUserWidget::BeginDestroy()
{
	bIsInViewport = false;
	Super::BeginDestroy();
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	return CreateInstanceInternal(&World, UserWidgetClass.Get(), WidgetName);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWidgetTree& OwningTree, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	return CreateInstanceInternal(&OwningTree, UserWidgetClass.Get(), WidgetName);
}

UUserWidget* UUserWidget::CreateInstanceInternal(UObject* Outer, UClass* UserWidgetClass, FName WidgetName)
{
	if (Outer == nullptr || UserWidgetClass == nullptr || !UserWidgetClass->IsChildOf(UUserWidget::StaticClass())
		|| !CanMakeObject(Outer, UserWidgetClass, WidgetName))
	{
		return nullptr;
	}
	UUserWidget* Widget = NewObject<UUserWidget>(Outer, UserWidgetClass, WidgetName);
	// The user widget is the tree's outer, so whatever is made in the tree can reach the world
	// through it.
	Widget->WidgetTree = NewObject<UWidgetTree>(Widget, WidgetTreeName);
	return Widget;
}

void UWidgetBlueprintLibrary::GetAllWidgetsOfClass(UObject* WorldContextObject, TArray<UUserWidget*>& FoundWidgets, TSubclassOf<UUserWidget> WidgetClass, bool TopLevelOnly)
{
	// Emptied before the checks, so a missing class or world gives an empty result and not the
	// caller's old entries.
	FoundWidgets.Empty();
	const UClass* Class = WidgetClass.Get();
	if (WorldContextObject == nullptr || Class == nullptr)
	{
		return;
	}
	// A world may be passed as its own context; other objects are asked for theirs.
	UWorld* World = Cast<UWorld>(WorldContextObject);
	if (World == nullptr)
	{
		World = WorldContextObject->GetWorld();
	}
	if (World == nullptr)
	{
		return;
	}
	for (TObjectIterator<UUserWidget> It; It; ++It)
	{
		UUserWidget* Widget = *It;
		if (Widget->HasAnyFlags(RF_ClassDefaultObject) || !Widget->IsA(Class) || Widget->GetWorld() != World)
		{
			continue;
		}
		// Top level means being in the viewport, so a user widget that has neither parent nor
		// viewport is left out.
		if (!TopLevelOnly || Widget->IsInViewport())
		{
			FoundWidgets.Add(Widget);
		}
	}
}
