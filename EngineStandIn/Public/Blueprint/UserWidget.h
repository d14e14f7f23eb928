// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"

class UWidgetTree;
class UWorld;

/**
 * A widget made of other widgets, its widget tree, which finds them by name. A user widget belongs
 * to a world: it is made inside the world, or inside another user widget's tree (a nested
 * instance). Only instances added to the viewport are shown at the top level.
 */
UCLASS()
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UUserWidget, UWidget)

public:
	/** The widgets of this user widget; null when it has none. */
	UPROPERTY(Transient)
	TObjectPtr<UWidgetTree> WidgetTree;

	/** The widget of the tree named Name, or null. */
	UWidget* GetWidgetFromName(const FName& Name) const;

	/**
	 * Shows the widget at the top level of its world's viewport. Nothing when it is in the viewport
	 * already or sits in a panel.
	 */
	void AddToViewport(int32 ZOrder = 0);

	/** Whether the widget is shown at the top level of the viewport. */
	bool IsInViewport() const
	{
		return bIsInViewport;
	}

	/** Takes the widget out of the viewport, or out of its parent panel. */
	virtual void RemoveFromParent() override;

	/** The world found through the widget's outers: the world it was made in. */
	virtual UWorld* GetWorld() const override;

	/**
	 * Leaves the viewport and its panel before the widget goes. Its tree and the tree's widgets stay
	 * alive (belonging to no world from then on).
	 */
	virtual void BeginDestroy() override;

	/** Makes a user widget of UserWidgetClass in World, with an empty tree. */
	static UUserWidget* CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);

	/** Makes a user widget of UserWidgetClass nested in OwningTree, with an empty tree. */
	static UUserWidget* CreateWidgetInstance(UWidgetTree& OwningTree, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);

private:
	friend class UWidgetTree;

	/** Makes the widget inside Outer, with an empty tree; null for a null or abstract class. */
	static UUserWidget* CreateInstanceInternal(UObject* Outer, UClass* UserWidgetClass, FName WidgetName);

	bool bIsInViewport = false;
};
