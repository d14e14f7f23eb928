// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"

/** A two-dimensional point or size in whole numbers. */
struct FIntPoint
{
	int32 X = 0;
	int32 Y = 0;

	FIntPoint() = default;

	constexpr FIntPoint(int32 InX, int32 InY)
		: X(InX), Y(InY)
	{
	}

	bool operator==(const FIntPoint& Other) const
	{
		return X == Other.X && Y == Other.Y;
	}

	bool operator!=(const FIntPoint& Other) const
	{
		return !(*this == Other);
	}
};
