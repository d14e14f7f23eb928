// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"

/** The id of the play-in-editor instance being worked on; INDEX_NONE outside play in the editor. */
class FPlayInEditorID
{
public:
	FPlayInEditorID() = default;

	FPlayInEditorID& operator=(int32 InValue)
	{
		Value = InValue;
		return *this;
	}

	operator int32() const
	{
		return Value;
	}

private:
	int32 Value = INDEX_NONE;
};

extern CORE_API FPlayInEditorID GPlayInEditorID;

/** True in the editor. */
extern CORE_API bool GIsEditor;
