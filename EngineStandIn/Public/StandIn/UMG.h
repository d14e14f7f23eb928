// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "UObject/WeakObjectPtrTemplates.h"

class SWidget;
class UClass;
class UListView;
class UNativeWidgetHost;
class UUserWidget;
class UWidget;
class UWidgetTree;
class UWorld;

/**
 * The stand-in's control of UMG: user widgets built from descriptions, shown in the viewport or
 * nested, destroyed in part or whole; list selections; what the native widget hosts show.
 */
namespace StandIn
{
	/** The name of a visibility: "Visible", "Collapsed", "Hidden", "HitTestInvisible", "SelfHitTestInvisible". */
	UMG_API FString SlateVisibilityToString(ESlateVisibility Visibility);

	/** The visibility of that name (exact letter case); false for any other text. */
	UMG_API bool ParseSlateVisibility(const FString& Text, ESlateVisibility& OutVisibility);

	/** One widget of a user widget's tree, with what it holds. */
	struct FWidgetDesc
	{
		/** Its object name, unique within the tree. */
		FName Name;
		/** A concrete widget class (native or defined at run time). */
		UClass* Class = nullptr;
		ESlateVisibility Visibility = ESlateVisibility::Visible;
		/** Panels only: the children, in order (a content widget such as a border takes one). */
		TArray<FWidgetDesc> Children;
		/** List views only: the items, in order. */
		TArray<UObject*> Items;
		/** Widget switchers only: the index of the active child (default 0). */
		TOptional<int32> ActiveIndex;
		/** Combo boxes only: the options, and the selected one (empty for none). */
		TArray<FString> Options;
		FString SelectedOption;
	};

	/** A user widget to make: its class, its name and the widgets under its root panel. */
	struct FUserWidgetDesc
	{
		/** UserWidget or a class derived from it. */
		UClass* Class = nullptr;
		/** Its object name; a unique name when None. */
		FName Name;
		/** The name of the root panel, a canvas panel that holds Tree. */
		FName RootName = FName(TEXT("RootCanvas"));
		TArray<FWidgetDesc> Tree;
	};

	/** A user widget made by MakeUserWidget and every widget made for its tree, by name. */
	struct UMG_API FUserWidgetInstance
	{
		TWeakObjectPtr<UUserWidget> UserWidget;
		TWeakObjectPtr<UWidgetTree> WidgetTree;
		/** The root panel first, then the described widgets, depth first. */
		TArray<TPair<FName, TWeakObjectPtr<UWidget>>> Widgets;

		/** The user widget, while it lives. */
		UUserWidget* Get() const;

		/**
		 * The live widget made for this instance under that name, whether or not it is still in the
		 * tree and whether or not the user widget still lives; null when gone or never made.
		 */
		UWidget* FindWidget(FName Name) const;
	};

	/**
	 * Checks a description: known concrete classes, unique names, children only for panels (one for a
	 * content widget), items only for list views, an active index only for switchers and naming a
	 * child, options only for combo boxes and a selected option among them. False with the reason.
	 */
	UMG_API bool ValidateUserWidgetDesc(const FUserWidgetDesc& Desc, FString& OutError);

	/**
	 * Makes a user widget in World from Desc, not yet in the viewport. Nothing is made when the
	 * description is not valid or World is null: false with the reason.
	 */
	UMG_API bool MakeUserWidget(UWorld* World, const FUserWidgetDesc& Desc, FUserWidgetInstance& OutInstance, FString& OutError);

	/**
	 * Makes a user widget from Desc nested in Parent: inside Parent's tree, as the last child of its
	 * root panel. It belongs to Parent's world and is never top-level.
	 */
	UMG_API bool MakeNestedUserWidget(UUserWidget* Parent, const FUserWidgetDesc& Desc, FUserWidgetInstance& OutInstance, FString& OutError);

	/** Adds the user widget to the viewport (top level); false when it is gone or nested. */
	UMG_API bool AddToViewport(UUserWidget* UserWidget);

	/** Takes the user widget out of the viewport; it stays alive, with its widgets. */
	UMG_API void RemoveFromViewport(UUserWidget* UserWidget);

	/**
	 * Destroys one widget object (a user widget, a panel or a leaf): it leaves its panel, its tree's
	 * root and the viewport. Nothing else is destroyed: a panel's children and a user widget's tree
	 * stay alive.
	 */
	UMG_API void DestroyWidget(UWidget* Widget);

	/**
	 * Destroys the instance's user widget, its tree and every widget made for it, with every user
	 * widget nested in its tree (and their trees, and so on).
	 */
	UMG_API void DestroyUserWidget(const FUserWidgetInstance& Instance);

	/** Destroys every user widget of World (nested ones too), each with its tree as DestroyUserWidget does. */
	UMG_API void DestroyUserWidgetsInWorld(UWorld* World);

	/**
	 * Sets the list's selection to exactly Items, in this order, whatever its selection mode; items
	 * the list does not hold are left out. An empty array clears the selection.
	 */
	UMG_API void SetListSelection(UListView* ListView, const TArray<UObject*>& Items);

	/** A native widget host and what it shows. */
	struct FHostContent
	{
		UNativeWidgetHost* Host = nullptr;
		/** Null when nothing was set or the host let go; SNullWidget::NullWidget after an emptying. */
		TSharedPtr<SWidget> Content;
	};

	/** Every live native widget host, in creation order, with its content. */
	UMG_API TArray<FHostContent> GetNativeWidgetHostContents();
}
