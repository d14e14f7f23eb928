// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Templates/Casts.h"
#include "Templates/Function.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

/**
 * The widgets of a user widget: a root widget and everything below it. Widgets made for the tree
 * (ConstructWidget) live inside it and carry the names they were given.
 */
UCLASS()
class UMG_API UWidgetTree : public UObject
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UWidgetTree, UObject)

public:
	/** The top widget of the tree, or null. */
	UPROPERTY()
	TObjectPtr<UWidget> RootWidget;

	/**
	 * The first widget of the tree named Name, searched from the root down, each panel's children in
	 * order; null when there is none. The trees of nested user widgets are not searched.
	 */
	UWidget* FindWidget(const FName& Name) const;

	template<typename WidgetT>
	WidgetT* FindWidget(const FName& Name) const
	{
		return Cast<WidgetT>(FindWidget(Name));
	}

	/** Calls Predicate for every widget of the tree, in the order FindWidget searches them. */
	void ForEachWidget(TFunction<void(UWidget*)> Predicate) const;

	/**
	 * Makes a widget of WidgetClass inside this tree, named WidgetName (a unique name when None). A
	 * user widget class makes a user widget with an empty tree of its own. Null when the class is
	 * null, abstract or not a WidgetT, or when the tree already holds an object of that name.
	 */
	template<typename WidgetT = UWidget>
	WidgetT* ConstructWidget(TSubclassOf<UWidget> WidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
	{
		UClass* Class = WidgetClass.Get();
		if (Class == nullptr || !Class->IsChildOf(WidgetT::StaticClass()))
		{
			return nullptr;
		}
		return static_cast<WidgetT*>(ConstructWidgetOfClass(Class, WidgetName));
	}

	/** Leaves the user widgets that own it before it goes; its widgets stay alive. */
	virtual void BeginDestroy() override;

private:
	UWidget* ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName);
};
