// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"

/** A two-dimensional vector of doubles. */
struct FVector2D
{
	double X = 0.0;
	double Y = 0.0;

	FVector2D() = default;

	constexpr FVector2D(double InX, double InY)
		: X(InX), Y(InY)
	{
	}

	FVector2D operator+(const FVector2D& Other) const
	{
		return FVector2D(X + Other.X, Y + Other.Y);
	}

	FVector2D operator-(const FVector2D& Other) const
	{
		return FVector2D(X - Other.X, Y - Other.Y);
	}

	FVector2D operator*(double Scale) const
	{
		return FVector2D(X * Scale, Y * Scale);
	}

	bool operator==(const FVector2D& Other) const
	{
		// Exact comparison without a tolerance, so values computed by different routes may differ
		// in the last bits; a NaN component makes a vector unequal even to itself.
		return X == Other.X && Y == Other.Y;
	}

	bool operator!=(const FVector2D& Other) const
	{
		return !(*this == Other);
	}

	// FVector2D is still incomplete at this point, so these can only be declared here and are
	// defined outside the struct.
	static const FVector2D ZeroVector;
	static const FVector2D UnitVector;
};
