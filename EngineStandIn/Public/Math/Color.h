// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct FColor;

/** A colour in linear space, 32-bit float per channel. */
struct FLinearColor
{
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	float A = 0.0f;

	FLinearColor() = default;

	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f)
		: R(InR), G(InG), B(InB), A(InA)
	{
	}

	/** Converts an sRGB colour to linear space; alpha is scaled linearly. */
	FLinearColor(const FColor& Color);

	/** Back to an 8-bit colour, through the sRGB curve when bSRGB is true. */
	FColor ToFColor(bool bSRGB) const;

	bool Equals(const FLinearColor& Other, float Tolerance = 1.e-4f) const;

	bool operator==(const FLinearColor& Other) const
	{
		return R == Other.R && G == Other.G && B == Other.B && A == Other.A;
	}

	bool operator!=(const FLinearColor& Other) const
	{
		return !(*this == Other);
	}

	static const FLinearColor White;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
};

/** An 8-bit-per-channel colour, stored in BGRA order as the engine does. */
struct FColor
{
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	FColor() = default;

	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255)
		: B(InB), G(InG), R(InR), A(InA)
	{
	}

	/** Reads "RGB", "RGBA", "RRGGBB" or "RRGGBBAA", with or without a leading "#"; anything else gives zero. */
	static FColor FromHex(const FString& HexString);

	bool operator==(const FColor& Other) const
	{
		return R == Other.R && G == Other.G && B == Other.B && A == Other.A;
	}

	bool operator!=(const FColor& Other) const
	{
		return !(*this == Other);
	}

	static const FColor White;
	static const FColor Black;
};
