// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "Containers/UnrealString.h"
#include "StandIn/Strings.h"

/** A UTF-8 copy of a TCHAR text, valid to the end of the full expression. */
#define TCHAR_TO_UTF8(Str) (::StandIn::ToUtf8(FString(Str)).c_str())
#define TCHAR_TO_ANSI(Str) TCHAR_TO_UTF8(Str)
#define UTF8_TO_TCHAR(Str) (*FString(Str))
#define ANSI_TO_TCHAR(Str) UTF8_TO_TCHAR(Str)
