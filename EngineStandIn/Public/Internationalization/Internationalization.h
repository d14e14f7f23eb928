// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "HAL/Platform.h"

class FText;

/** A localized text literal in an explicit namespace. */
#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) \
	FText::AsLocalizable_Advanced(TEXT(InNamespace), TEXT(InKey), TEXT(InTextLiteral))

/** A localized text literal in the namespace LOCTEXT_NAMESPACE, defined by the including source. */
#define LOCTEXT(InKey, InTextLiteral) \
	FText::AsLocalizable_Advanced(TEXT(LOCTEXT_NAMESPACE), TEXT(InKey), TEXT(InTextLiteral))
