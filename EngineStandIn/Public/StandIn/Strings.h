// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include <string>
#include <string_view>

namespace StandIn
{
	/** The text as UTF-8. */
	std::string ToUtf8(const FString& Text);

	/** The text of a name as UTF-8. */
	std::string ToUtf8(const FName& Name);

	/** A string from UTF-8; an invalid sequence becomes U+FFFD. */
	FString FromUtf8(std::string_view Text);

	/**
	 * How many names were made from a text of NAME_SIZE characters or more since the start (or the last reset). The engine
	 * refuses such a text (and stops the editor); the stand-in makes the name but counts it, so tests can
	 * check that nothing asks for one.
	 */
	CORE_API int32 GetOverlongNameCount();

	/** Sets the count of names made from over-long texts back to zero. */
	CORE_API void ResetOverlongNameCount();

	/** Whether the bytes are valid UTF-8. */
	bool IsValidUtf8(std::string_view Text);
}
