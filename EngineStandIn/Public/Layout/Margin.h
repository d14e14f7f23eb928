// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

/** Space around a widget or slot content, in Slate units. */
struct FMargin
{
	float Left = 0.0f;
	float Top = 0.0f;
	float Right = 0.0f;
	float Bottom = 0.0f;

	/** No space on any side. */
	FMargin() = default;

	/** The same space on all four sides. */
	FMargin(const float UniformMargin)
		: Left(UniformMargin), Top(UniformMargin), Right(UniformMargin), Bottom(UniformMargin)
	{
	}

	/** Horizontal space left and right, vertical space top and bottom. */
	FMargin(const float Horizontal, const float Vertical)
		: Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical)
	{
	}

	/** Each side on its own. */
	FMargin(const float InLeft, const float InTop, const float InRight, const float InBottom)
		: Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
	{
	}

	/** Left plus right and top plus bottom. */
	FVector2D GetDesiredSize() const
	{
		return FVector2D(Left + Right, Top + Bottom);
	}

	FMargin operator+(const FMargin& Other) const
	{
		return FMargin(Left + Other.Left, Top + Other.Top, Right + Other.Right, Bottom + Other.Bottom);
	}

	bool operator==(const FMargin& Other) const
	{
		return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom;
	}

	bool operator!=(const FMargin& Other) const
	{
		return !(*this == Other);
	}
};
