// Copyright Tarnel Demo Editor contributors.
#include "Styling/AppStyle.h"

#include "StandIn/Slate.h"
#include "Styling/SlateBrush.h"
#include <mutex>

namespace
{
	/** The application style: a brush per name, made on first request. */
	class FStandInAppStyle : public ISlateStyle
	{
	public:
		FStandInAppStyle()
			: StyleSetName(TEXT("EditorStyle"))
		{
		}

		virtual const FName& GetStyleSetName() const override
		{
			return StyleSetName;
		}

		virtual const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const override
		{
			// The specifier is appended with no separator: "Button" with ".Hovered" looks up
			// "Button.Hovered".
			const FName BrushName = Specifier != nullptr ? FName(*(PropertyName.ToString() + FString(Specifier))) : PropertyName;
			// Held across the search and the insertion, so two threads asking for one name get the
			// same brush.
			const std::lock_guard<std::mutex> Lock(Mutex);
			if (const TSharedRef<FSlateBrush>* Existing = Brushes.Find(BrushName))
			{
				return &Existing->Get();
			}
			const TSharedRef<FSlateBrush> Brush = MakeShared<FSlateBrush>();
			Brushes.Add(BrushName, Brush);
			// The reverse entry is keyed by the brush's address, which stays put when the maps
			// grow because the brush is a separate shared object.
			BrushNames.Add(&Brush.Get(), BrushName);
			return &Brush.Get();
		}

		// Uses the pointer only as a key and does not dereference it, so null or a brush from
		// elsewhere gives NAME_None.
		FName FindBrushName(const FSlateBrush* Brush) const
		{
			const std::lock_guard<std::mutex> Lock(Mutex);
			const FName* Found = BrushNames.Find(Brush);
			return Found != nullptr ? *Found : FName(NAME_None);
		}

	private:
		const FName StyleSetName;
		// Mutable, like the maps, because the const GetBrush creates brushes on demand.
		mutable std::mutex Mutex;
		mutable TMap<FName, TSharedRef<FSlateBrush>> Brushes;
		mutable TMap<const FSlateBrush*, FName> BrushNames;
	};

	// Never destroyed: brush pointers handed out stay valid until the process ends.
	FStandInAppStyle& GetStandInAppStyle()
	{
		// Initialisation of a local static is thread-safe, so concurrent first calls share one
		// style.
		static FStandInAppStyle* const Style = new FStandInAppStyle();
		return *Style;
	}
}

const ISlateStyle& FAppStyle::Get()
{
	return GetStandInAppStyle();
}

const FSlateBrush* FAppStyle::GetBrush(const FName PropertyName, const ANSICHAR* Specifier)
{
	return GetStandInAppStyle().GetBrush(PropertyName, Specifier);
}

FName StandIn::GetBrushName(const FSlateBrush* Brush)
{
	return GetStandInAppStyle().FindBrushName(Brush);
}
