// Copyright Tarnel Demo Editor contributors.
#include "PlayKit/WidgetVisibility.h"

namespace PlayKit
{
	// Maps by enumerator name through a switch rather than by casting, so the two enums need not
	// share numeric values or order.
	ESlateVisibility ToSlateVisibility(const EWidgetVisibility Visibility)
	{
		switch (Visibility)
		{
		case EWidgetVisibility::Collapsed:
			return ESlateVisibility::Collapsed;
		case EWidgetVisibility::Hidden:
			return ESlateVisibility::Hidden;
		case EWidgetVisibility::HitTestInvisible:
			return ESlateVisibility::HitTestInvisible;
		case EWidgetVisibility::SelfHitTestInvisible:
			return ESlateVisibility::SelfHitTestInvisible;
		case EWidgetVisibility::Visible:
			break;
		}
		// Reached by Visible through its break, and also by any value that matches no case, so an
		// out-of-range value becomes Visible.
		return ESlateVisibility::Visible;
	}

	// Inverse of ToSlateVisibility: each of the five named values survives a round trip, so a new
	// value needs a case in both switches.
	EWidgetVisibility ToWidgetVisibility(const ESlateVisibility Visibility)
	{
		switch (Visibility)
		{
		case ESlateVisibility::Collapsed:
			return EWidgetVisibility::Collapsed;
		case ESlateVisibility::Hidden:
			return EWidgetVisibility::Hidden;
		case ESlateVisibility::HitTestInvisible:
			return EWidgetVisibility::HitTestInvisible;
		case ESlateVisibility::SelfHitTestInvisible:
			return EWidgetVisibility::SelfHitTestInvisible;
		case ESlateVisibility::Visible:
			break;
		}
		return EWidgetVisibility::Visible;
	}
}
