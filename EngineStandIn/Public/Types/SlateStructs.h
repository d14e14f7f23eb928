// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Misc/Attribute.h"

/** A size that may be left unspecified, so that the widget's own desired size applies. */
struct FOptionalSize
{
	/** The value that marks an unspecified size. */
	static constexpr float Unspecified = -1.0f;

	/** Unspecified. */
	FOptionalSize() = default;

	/** A specified size. */
	FOptionalSize(const float SpecifiedSize)
		: Size(SpecifiedSize)
	{
	}

	bool IsSet() const
	{
		return Size != Unspecified;
	}

	/** The size; Unspecified when not set. */
	float Get() const
	{
		return Size;
	}

	bool operator==(const FOptionalSize& Other) const
	{
		return Size == Other.Size;
	}

private:
	float Size = Unspecified;
};

/** How a box panel's slot sizes itself along the panel's direction. */
struct FSizeParam
{
	enum ESizeRule
	{
		/** As large as its content wants. */
		SizeRule_Auto,
		/** A share of the room that auto slots leave, weighted by Value. */
		SizeRule_Stretch,
	};

	ESizeRule SizeRule;
	/** The stretch weight; not used by auto slots. */
	TAttribute<float> Value;

protected:
	FSizeParam(const ESizeRule InSizeRule, const TAttribute<float>& InValue)
		: SizeRule(InSizeRule), Value(InValue)
	{
	}
};

/** Sized to its content. */
struct FAuto : public FSizeParam
{
	FAuto()
		: FSizeParam(SizeRule_Auto, 0.0f)
	{
	}
};

/** A weighted share of the remaining room. */
struct FStretch : public FSizeParam
{
	FStretch(const TAttribute<float>& StretchAmount = 1.0f)
		: FSizeParam(SizeRule_Stretch, StretchAmount)
	{
	}
};
