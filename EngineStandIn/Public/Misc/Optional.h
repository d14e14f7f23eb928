// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"
#include <optional>

/** A value that may be unset. */
template<typename OptionalType>
class TOptional
{
public:
	TOptional() = default;

	TOptional(const OptionalType& InValue)
		: Value(InValue)
	{
	}

	TOptional(OptionalType&& InValue)
		: Value(MoveTemp(InValue))
	{
	}

	bool IsSet() const
	{
		return Value.has_value();
	}

	// Being explicit, it works in conditions but does not let an optional slip into arithmetic as
	// 0 or 1.
	explicit operator bool() const
	{
		return IsSet();
	}

	const OptionalType& GetValue() const
	{
		// Dereferencing an empty std::optional is undefined, so an unset value aborts here
		// instead; operator-> and operator* get the same check by calling GetValue.
		check(IsSet());
		return *Value;
	}

	OptionalType& GetValue()
	{
		check(IsSet());
		return *Value;
	}

	OptionalType Get(const OptionalType& DefaultValue) const
	{
		// Returns a copy, so a temporary default is fine.
		return IsSet() ? *Value : DefaultValue;
	}

	const OptionalType* operator->() const
	{
		return &GetValue();
	}

	const OptionalType& operator*() const
	{
		return GetValue();
	}

	void Reset()
	{
		Value.reset();
	}

	bool operator==(const TOptional& Other) const
	{
		// Two unset optionals are equal, and an unset one never equals a set one.
		return Value == Other.Value;
	}

private:
	std::optional<OptionalType> Value;
};
