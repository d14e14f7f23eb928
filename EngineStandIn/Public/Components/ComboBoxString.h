// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"

/**
 * A drop-down list of text options with at most one selected. Options are looked up ignoring letter
 * case.
 */
UCLASS()
class UMG_API UComboBoxString : public UWidget
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UComboBoxString, UWidget)

public:
	/** Appends an option. */
	void AddOption(const FString& Option);

	/** Removes the first option equal to Option (deselecting it); false when there is none. */
	bool RemoveOption(const FString& Option);

	/** The index of the first option equal to Option, or INDEX_NONE. */
	int32 FindOptionIndex(const FString& Option) const;

	/** The option at Index, or empty text. */
	FString GetOptionAtIndex(int32 Index) const;

	/** The number of options. */
	int32 GetOptionCount() const
	{
		return Options.Num();
	}

	/** Deselects the selected option. */
	void ClearSelection();

	/** Selects the option equal to Option; an unknown option clears the selection. */
	void SetSelectedOption(FString Option);

	/** Selects the option at Index; an index without an option clears the selection. */
	void SetSelectedIndex(const int32 Index);

	/** The selected option, or empty text when none is selected. */
	FString GetSelectedOption() const;

	/** The index of the selected option, or INDEX_NONE. */
	int32 GetSelectedIndex() const
	{
		return SelectedIndex;
	}

private:
	UPROPERTY()
	TArray<FString> Options;

	int32 SelectedIndex = INDEX_NONE;
};
