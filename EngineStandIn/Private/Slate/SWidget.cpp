// Copyright Tarnel Demo Editor contributors.
#include "Widgets/SWidget.h"

#include "SlateRegistry.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

// Gives widgets their common state and keeps the registry's live count per type in step with their
// lifetime. Construction counts the widget under a base name, SetDebugInfo moves it to its real
// type, and destruction removes it under whichever name it holds then.
SWidget::SWidget()
	: TypeOfWidget(TEXT("SWidget")), Visibility(EVisibility::Visible)
{
	StandInSlate::AddLiveWidget(TypeOfWidget);
}

SWidget::~SWidget()
{
	StandInSlate::RemoveLiveWidget(TypeOfWidget);
}

FString SWidget::GetTypeAsString() const
{
	return TypeOfWidget.ToString();
}

void SWidget::SetVisibility(TAttribute<EVisibility> InVisibility)
{
	Visibility = MoveTemp(InVisibility);
}

FText SWidget::GetToolTipText() const
{
	return ToolTipText.IsSet() ? ToolTipText.Get() : FText::GetEmpty();
}

void SWidget::StandInOnSlateFrame()
{
}

void SWidget::SWidgetConstruct(const FSlateBaseNamedArgs& Args)
{
	Visibility = Args._Visibility;
	ToolTipText = Args._ToolTipText;
	Tag = Args._Tag;
}

void SWidget::SetDebugInfo(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, size_t InAllocSize)
{
	const FName NewType(InType);
	// Adding before removing keeps the count above zero when both names are equal.
	StandInSlate::AddLiveWidget(NewType);
	StandInSlate::RemoveLiveWidget(TypeOfWidget);
	TypeOfWidget = NewType;
}
