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

	/** Whether the bytes are valid UTF-8. */
	bool IsValidUtf8(std::string_view Text);
}
