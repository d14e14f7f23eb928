// Copyright Tarnel Demo Editor contributors.
#include "Layout/Visibility.h"

// Constant-initialised, so that widgets made while libraries load see the right values.
constinit const EVisibility EVisibility::Visible(EVisibility::VIS_Visible);
// With constinit, an initialiser that had to run at load time would fail to compile, so no load
// order between libraries can expose an unset value.
constinit const EVisibility EVisibility::Collapsed(EVisibility::VIS_Collapsed);
constinit const EVisibility EVisibility::Hidden(EVisibility::VIS_Hidden);
constinit const EVisibility EVisibility::HitTestInvisible(EVisibility::VIS_HitTestInvisible);
constinit const EVisibility EVisibility::SelfHitTestInvisible(EVisibility::VIS_SelfHitTestInvisible);
constinit const EVisibility EVisibility::All(EVisibility::VIS_All);

// Switches on the stored value, so a copy of Hidden gives "Hidden" just as the constant does.
FString EVisibility::ToString() const
{
	switch (Value)
	{
	case VIS_Visible:
		return TEXT("Visible");
	case VIS_Collapsed:
		return TEXT("Collapsed");
	case VIS_Hidden:
		return TEXT("Hidden");
	case VIS_HitTestInvisible:
		return TEXT("HitTestInvisible");
	case VIS_SelfHitTestInvisible:
		return TEXT("SelfHitTestInvisible");
	case VIS_All:
		return TEXT("All");
	// Keeps a value outside the named ones printable.
	default:
		return TEXT("Unknown");
	}
}
