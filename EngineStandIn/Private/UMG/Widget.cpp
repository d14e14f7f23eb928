// Copyright Tarnel Demo Editor contributors.
#include "Components/Widget.h"

#include "Blueprint/WidgetTree.h"
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"
#include "Components/Visual.h"
#include "StandIn/Objects.h"

// Holds what widgets have in common: visibility and the link to a parent panel. The parent is not
// stored but read through the slot, and removal is left to the panel so that both sides change
// together. A widget being destroyed takes itself out of its panel, its slot and any tree that has
// it as root.
STANDIN_IMPLEMENT_CLASS_FLAGS(UVisual, UMG, CLASS_Abstract)
STANDIN_IMPLEMENT_CLASS_FLAGS(UWidget, UMG, CLASS_Abstract)

void UVisual::ReleaseSlateResources(bool bReleaseChildren)
{
}

void UVisual::BeginDestroy()
{
	ReleaseSlateResources(true);
	Super::BeginDestroy();
}

UPanelWidget* UWidget::GetParent() const
{
	return Slot != nullptr ? Slot->Parent.Get() : nullptr;
}

void UWidget::SetVisibility(ESlateVisibility InVisibility)
{
	Visibility = InVisibility;
}

bool UWidget::IsVisible() const
{
	return Visibility == ESlateVisibility::Visible
		|| Visibility == ESlateVisibility::HitTestInvisible
		|| Visibility == ESlateVisibility::SelfHitTestInvisible;
}

void UWidget::RemoveFromParent()
{
	if (UPanelWidget* Parent = GetParent())
	{
		Parent->RemoveChild(this);
	}
}

void UWidget::BeginDestroy()
{
	if (UPanelWidget* Parent = GetParent())
	{
		Parent->RemoveChild(this);
	}
	else if (Slot != nullptr)
	{
		// A slot without a panel cannot be removed through one, so its pointer to this widget is
		// cut directly.
		Slot->Content = nullptr;
	}
	Slot = nullptr;

	// Any tree may have been given this widget as its root, not only the one it was made in.
	for (UObject* Object : StandIn::GetLiveObjects(UWidgetTree::StaticClass()))
	{
		UWidgetTree* Tree = static_cast<UWidgetTree*>(Object);
		if (Tree->RootWidget.Get() == this)
		{
			Tree->RootWidget = nullptr;
		}
	}
	Super::BeginDestroy();
}
