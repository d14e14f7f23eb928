// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Templates/UnrealTemplate.h"
#include <type_traits>

/** A value that is either set directly or read through a getter each time. */
template<typename ObjectType>
class TAttribute
{
public:
	typedef TDelegate<ObjectType()> FGetter;

	/** An unset attribute. */
	TAttribute()
		: Value()
	{
	}

	// Takes part in overload resolution only when ObjectType can be constructed from OtherType, so
	// unrelated types are rejected at the call.
	template<typename OtherType, typename = std::enable_if_t<std::is_constructible_v<ObjectType, const OtherType&>>>
	TAttribute(const OtherType& InInitialValue)
		: Value(InInitialValue), bIsSet(true)
	{
	}

	TAttribute(const ObjectType& InInitialValue)
		: Value(InInitialValue), bIsSet(true)
	{
	}

	template<typename SourceType>
	TAttribute(TSharedRef<SourceType> InUserObject, typename FGetter::template TConstMethodPtr<SourceType> InMethodPtr)
		: Getter(FGetter::CreateSP(InUserObject, InMethodPtr)), bIsSet(true)
	{
	}

	template<typename SourceType>
	TAttribute(SourceType* InUserObject, typename FGetter::template TConstMethodPtr<SourceType> InMethodPtr)
		: Getter(FGetter::CreateSP(InUserObject, InMethodPtr)), bIsSet(true)
	{
	}

	static TAttribute Create(const FGetter& InGetter)
	{
		TAttribute Result;
		Result.Getter = InGetter;
		// Set even if InGetter is unbound; both Get overloads then return the default-constructed
		// Value.
		Result.bIsSet = true;
		return Result;
	}

	template<typename FunctorType>
	static TAttribute CreateLambda(FunctorType&& InFunctor)
	{
		return Create(FGetter::CreateLambda(Forward<FunctorType>(InFunctor)));
	}

	/** The value: the getter's result when bound, else the stored value. */
	ObjectType Get() const
	{
		// The result of a bound getter is returned without being stored, and an unset attribute
		// yields the default-constructed Value.
		return Getter.IsBound() ? Getter.Execute() : Value;
	}

	const ObjectType& Get(const ObjectType& DefaultValue) const
	{
		if (!bIsSet)
		{
			// This is the caller's own object, so it must outlive any use of the returned
			// reference.
			return DefaultValue;
		}
		if (Getter.IsBound())
		{
			// The result is stored because a reference is returned, which is why Value is mutable.
			// The next such call on a bound attribute overwrites what an earlier reference sees.
			Value = Getter.Execute();
		}
		return Value;
	}

	void Set(const ObjectType& InNewValue)
	{
		// A bound getter takes precedence over Value in both Get overloads, so without this the
		// new value would be ignored.
		Getter.Unbind();
		Value = InNewValue;
		bIsSet = true;
	}

	bool IsSet() const
	{
		return bIsSet;
	}

	bool IsBound() const
	{
		return Getter.IsBound();
	}

private:
	mutable ObjectType Value;
	FGetter Getter;
	bool bIsSet = false;
};
