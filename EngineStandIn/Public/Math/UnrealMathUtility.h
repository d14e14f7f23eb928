// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "HAL/Platform.h"
#include <cmath>

/** The handful of math helpers the stand-in and the module use. */
struct FMath
{
	template<typename T>
	static constexpr T Max(const T A, const T B)
	{
		// Ties return A, and so does a NaN in either argument, because the comparison is then
		// false.
		return A < B ? B : A;
	}

	template<typename T>
	static constexpr T Min(const T A, const T B)
	{
		return B < A ? B : A;
	}

	template<typename T>
	static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		// MinValue is tested first, so if the bounds are reversed it wins for a low X: Clamp(1, 5,
		// 3) gives 5.
		return X < MinValue ? MinValue : (MaxValue < X ? MaxValue : X);
	}

	template<typename T>
	static constexpr T Abs(const T A)
	{
		return A < T(0) ? -A : A;
	}

	static int32 FloorToInt(float F)
	{
		// The cast alone cuts toward zero; flooring first makes -1.5 give -2, not -1.
		return static_cast<int32>(std::floor(F));
	}

	static int32 FloorToInt(double F)
	{
		return static_cast<int32>(std::floor(F));
	}

	static int32 RoundToInt(double F)
	{
		// Halves go up, toward positive infinity: 2.5 gives 3 and -2.5 gives -2.
		return static_cast<int32>(std::floor(F + 0.5));
	}

	static int32 CeilToInt(double F)
	{
		return static_cast<int32>(std::ceil(F));
	}
};
