// Copyright Tarnel Demo Editor contributors.
#include "Components/ComboBoxString.h"
#include "Components/Image.h"
#include "Components/NativeWidgetHost.h"
#include "Components/TextBlock.h"
#include "Widgets/SWidget.h"

// Registers common UMG widgets and holds their state. The combo box keeps its selection as an
// index into Options, INDEX_NONE meaning nothing selected, and its methods keep that index valid
// as options and selection change.
STANDIN_IMPLEMENT_CLASS(UTextBlock, UMG)
STANDIN_IMPLEMENT_CLASS(UImage, UMG)
STANDIN_IMPLEMENT_CLASS(UNativeWidgetHost, UMG)
STANDIN_IMPLEMENT_CLASS(UComboBoxString, UMG)

void UTextBlock::SetText(FText InText)
{
	Text = InText;
}

void UNativeWidgetHost::SetContent(TSharedRef<SWidget> InContent)
{
	NativeWidget = InContent;
}

void UNativeWidgetHost::BeginDestroy()
{
	// Lets go of the Slate widget when destruction begins, not when the object's memory is finally
	// released.
	NativeWidget.Reset();
	Super::BeginDestroy();
}

void UComboBoxString::AddOption(const FString& Option)
{
	Options.Add(Option);
}

bool UComboBoxString::RemoveOption(const FString& Option)
{
	const int32 Index = FindOptionIndex(Option);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	Options.RemoveAt(Index);
	if (SelectedIndex == Index)
	{
		SelectedIndex = INDEX_NONE;
	}
	else if (SelectedIndex > Index)
	{
		// Later options move down by one: with A, B, C and C selected at 2, removing A leaves 1,
		// still C.
		--SelectedIndex;
	}
	return true;
}

int32 UComboBoxString::FindOptionIndex(const FString& Option) const
{
	// The first match wins, ignoring case.
	return Options.IndexOfByPredicate([&Option](const FString& Candidate)
		{
			return Candidate.Equals(Option, ESearchCase::IgnoreCase);
		});
}

FString UComboBoxString::GetOptionAtIndex(int32 Index) const
{
	return Options.IsValidIndex(Index) ? Options[Index] : FString();
}

void UComboBoxString::ClearSelection()
{
	SelectedIndex = INDEX_NONE;
}

void UComboBoxString::SetSelectedOption(FString Option)
{
	// An unknown option gives INDEX_NONE, which clears the selection.
	SetSelectedIndex(FindOptionIndex(Option));
}

void UComboBoxString::SetSelectedIndex(const int32 Index)
{
	SelectedIndex = Options.IsValidIndex(Index) ? Index : INDEX_NONE;
}

FString UComboBoxString::GetSelectedOption() const
{
	return GetOptionAtIndex(SelectedIndex);
}
