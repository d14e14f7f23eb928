// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"

class FChildren;
struct FSlateBaseNamedArgs;
template<class WidgetType, typename RequiredArgsPayloadType>
struct TSlateDecl;

namespace StandIn
{
	struct FSlateAccess;
}

/**
 * The base of every Slate widget. Widgets are made with SNew or SAssignNew, held by shared
 * pointers, and form a tree through their children (GetChildren).
 *
 * Besides the engine's members, the stand-in reads back what a widget was given: the tooltip text
 * (GetToolTipText) and, on each widget class, getters for its arguments. StandIn/Slate.h walks
 * trees, runs Slate frames and counts live widgets by type.
 */
class SWidget : public TSharedFromThis<SWidget>
{
public:
	SLATECORE_API virtual ~SWidget();

	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;

	/**
	 * The widget's type as written in SNew or SAssignNew: "STextBlock", "STileView<FAssetTile>".
	 * "SWidget" for a widget that was made without them.
	 */
	FName GetType() const
	{
		return TypeOfWidget;
	}

	SLATECORE_API FString GetTypeAsString() const;

	/** The widget's children, in slot order; never null. */
	virtual FChildren* GetChildren() = 0;

	/** The current visibility (a bound attribute is evaluated). */
	EVisibility GetVisibility() const
	{
		return Visibility.Get();
	}

	/** Sets the visibility, as a value or bound to a getter. */
	SLATECORE_API virtual void SetVisibility(TAttribute<EVisibility> InVisibility);

	/** Stand-in read-back: the tooltip's current text; empty when the widget has none. */
	SLATECORE_API FText GetToolTipText() const;

	/** The tag given with the Tag argument; None by default. */
	FName GetTag() const
	{
		return Tag;
	}

protected:
	SLATECORE_API SWidget();

	/**
	 * Stand-in hook, run once for this widget in every Slate frame that reaches it (see
	 * StandIn::RunSlateFrame), before its children are visited. Does nothing by default.
	 */
	SLATECORE_API virtual void StandInOnSlateFrame();

private:
	/** Applies the named arguments that every widget has. */
	SLATECORE_API void SWidgetConstruct(const FSlateBaseNamedArgs& Args);

	/** Records the type written in SNew; the live count moves from the old type to the new one. */
	SLATECORE_API void SetDebugInfo(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, size_t InAllocSize);

	template<class WidgetType, typename RequiredArgsPayloadType>
	friend struct TSlateDecl;
	friend struct StandIn::FSlateAccess;

	FName TypeOfWidget;
	FName Tag;
	TAttribute<EVisibility> Visibility;
	TAttribute<FText> ToolTipText;
};
