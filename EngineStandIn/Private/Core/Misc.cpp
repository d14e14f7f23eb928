// Copyright Tarnel Demo Editor contributors.
#include "CoreGlobals.h"
#include "Delegates/Delegate.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Misc/AssertionMacros.h"

#include "Core/AsciiCase.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Defines process-wide globals, failure reporting, delegate ids and shared colour and vector
// constants, and converts colours between 8-bit, linear float and hexadecimal forms. Red, green
// and blue go through the sRGB curve when an FColor becomes linear, and on the way back only if
// asked; alpha is merely scaled in both directions.
FPlayInEditorID GPlayInEditorID;
bool GIsEditor = true;

namespace StandIn
{
	// Does not return: the message is flushed first because abort ends the process without normal
	// cleanup.
	void CheckFailed(const char* Expression, const char* File, int Line)
	{
		std::fprintf(stderr, "%s:%d: check failed: %s\n", File, Line, Expression);
		std::fflush(stderr);
		std::abort();
	}

	// Unlike CheckFailed, this lets the process carry on, and its result is false on each call.
	bool EnsureFailed(const char* Expression, const char* File, int Line)
	{
		std::fprintf(stderr, "%s:%d: ensure failed: %s\n", File, Line, Expression);
		return false;
	}
}

// The atomic increment gives concurrent callers different ids. Counting starts at 1, so 0 is not
// handed out unless the counter wraps.
uint64 FDelegateHandle::GenerateNewID()
{
	static std::atomic<uint64> NextID{1};
	return NextID.fetch_add(1);
}

const FLinearColor FLinearColor::White(1.0f, 1.0f, 1.0f, 1.0f);
const FLinearColor FLinearColor::Black(0.0f, 0.0f, 0.0f, 1.0f);
const FLinearColor FLinearColor::Transparent(0.0f, 0.0f, 0.0f, 0.0f);
const FColor FColor::White(255, 255, 255, 255);
const FColor FColor::Black(0, 0, 0, 255);
const FVector2D FVector2D::ZeroVector(0.0, 0.0);
const FVector2D FVector2D::UnitVector(1.0, 1.0);

namespace
{
	// Channels up to 10 take the linear segment (10 / 255 is about 0.039); 11 and above take the
	// power curve. For example, 128 becomes about 0.216.
	float SRGBToLinear(uint8 Channel)
	{
		const double Value = Channel / 255.0;
		return static_cast<float>(Value <= 0.04045 ? Value / 12.92 : std::pow((Value + 0.055) / 1.055, 2.4));
	}

	uint8 LinearToSRGB(float Channel)
	{
		const double Value = Channel <= 0.0f ? 0.0 : (Channel >= 1.0f ? 1.0 : Channel);
		const double Encoded = Value <= 0.0031308 ? Value * 12.92 : 1.055 * std::pow(Value, 1.0 / 2.4) - 0.055;
		// Scaling by 255.999 before floor maps 1.0 to 255 rather than 256, while 0.5 encodes to
		// about 0.735 and gives 188.
		return static_cast<uint8>(std::floor(Encoded * 255.999));
	}

	int32 HexDigit(TCHAR Character)
	{
		if (Character >= L'0' && Character <= L'9')
		{
			return Character - L'0';
		}
		const uint32 Lower = StandIn::Private::ToLowerAscii(static_cast<uint32>(Character));
		if (Lower >= 'a' && Lower <= 'f')
		{
			return static_cast<int32>(Lower - 'a' + 10);
		}
		return -1;
	}
}

FLinearColor::FLinearColor(const FColor& Color)
	: R(SRGBToLinear(Color.R)), G(SRGBToLinear(Color.G)), B(SRGBToLinear(Color.B)), A(Color.A / 255.0f)
{
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
	auto Linear = [](float Channel) -> uint8
	{
		// Clamps before rounding to the nearest step, so the result fits a byte: 0.5 becomes 127.5
		// and rounds to 128.
		return static_cast<uint8>(std::lround((Channel <= 0.0f ? 0.0f : (Channel >= 1.0f ? 1.0f : Channel)) * 255.0f));
	};
	return bSRGB ? FColor(LinearToSRGB(R), LinearToSRGB(G), LinearToSRGB(B), Linear(A))
				 : FColor(Linear(R), Linear(G), Linear(B), Linear(A));
}

// Each channel, alpha included, must be within Tolerance by itself; a difference equal to
// Tolerance passes.
bool FLinearColor::Equals(const FLinearColor& Other, float Tolerance) const
{
	return std::fabs(R - Other.R) <= Tolerance && std::fabs(G - Other.G) <= Tolerance
		&& std::fabs(B - Other.B) <= Tolerance && std::fabs(A - Other.A) <= Tolerance;
}

// Accepts 3, 4, 6 or 8 digits in either letter case after an optional "#", with alpha last and 255
// when absent. Bad input gives transparent black, which a caller cannot tell from a valid
// "00000000".
FColor FColor::FromHex(const FString& HexString)
{
	const int32 Start = HexString.Len() > 0 && HexString[0] == L'#' ? 1 : 0;
	const int32 Length = HexString.Len() - Start;
	int32 Digits[8] = {};
	// This check also keeps the loop below within the eight entries of Digits.
	if (Length != 3 && Length != 4 && Length != 6 && Length != 8)
	{
		return FColor(0, 0, 0, 0);
	}
	for (int32 Index = 0; Index < Length; ++Index)
	{
		Digits[Index] = HexDigit(HexString[Start + Index]);
		if (Digits[Index] < 0)
		{
			return FColor(0, 0, 0, 0);
		}
	}
	auto Single = [&Digits](int32 Index) -> uint8
	{
		// Multiplying by 17 repeats the digit, so "F" means "FF" (15 * 17 = 255).
		return static_cast<uint8>(Digits[Index] * 17);
	};
	auto Pair = [&Digits](int32 Index) -> uint8
	{
		return static_cast<uint8>(Digits[Index] * 16 + Digits[Index + 1]);
	};
	switch (Length)
	{
	case 3:
		return FColor(Single(0), Single(1), Single(2), 255);
	case 4:
		return FColor(Single(0), Single(1), Single(2), Single(3));
	case 6:
		return FColor(Pair(0), Pair(2), Pair(4), 255);
	default:
		return FColor(Pair(0), Pair(2), Pair(4), Pair(6));
	}
}
