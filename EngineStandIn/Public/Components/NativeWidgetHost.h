// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"

class SWidget;

/**
 * A widget that shows a Slate widget made by code as its content. The host holds a shared reference
 * to its content until the content is replaced or the host is destroyed.
 */
UCLASS()
class UMG_API UNativeWidgetHost : public UWidget
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UNativeWidgetHost, UWidget)

public:
	/** Shows InContent, letting go of the former content. */
	void SetContent(TSharedRef<SWidget> InContent);

	/** The content shown; null when none was ever set or the host let go of it. */
	TSharedPtr<SWidget> GetContent() const
	{
		return NativeWidget;
	}

	/** Lets go of the content before the host goes. */
	virtual void BeginDestroy() override;

private:
	TSharedPtr<SWidget> NativeWidget;
};
