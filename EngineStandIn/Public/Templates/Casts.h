// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/ObjectPtr.h"
#include <type_traits>

/** To with the const qualifier of From, as a cast result keeps its source's constness. */
template<class From, class To>
using TCopyQualifiersFromTo_T = std::conditional_t<std::is_const_v<From>, const To, To>;

/** The object as class To when it is one (or derives from it), else null. */
template<class To, class From>
TCopyQualifiersFromTo_T<From, To>* Cast(From* Src)
{
	return Src != nullptr && Src->IsA(std::remove_cv_t<To>::StaticClass())
		? static_cast<TCopyQualifiersFromTo_T<From, To>*>(Src)
		: nullptr;
}

template<class To, class From>
TCopyQualifiersFromTo_T<From, To>* Cast(const TObjectPtr<From>& Src)
{
	return Cast<To>(Src.Get());
}

/** Whether to check that a cast succeeds (only null passes unchecked when NullAllowed). */
namespace ECastCheckedType
{
	enum Type
	{
		NullAllowed,
		NullChecked,
	};
}

/** The object as class To; a failed cast fails a check. */
template<class To, class From>
TCopyQualifiersFromTo_T<From, To>* CastChecked(From* Src, ECastCheckedType::Type CheckType = ECastCheckedType::NullChecked)
{
	if (Src == nullptr)
	{
		check(CheckType == ECastCheckedType::NullAllowed);
		return nullptr;
	}
	TCopyQualifiersFromTo_T<From, To>* Result = Cast<To>(Src);
	check(Result != nullptr);
	return Result;
}

template<class To, class From>
TCopyQualifiersFromTo_T<From, To>* CastChecked(const TObjectPtr<From>& Src, ECastCheckedType::Type CheckType = ECastCheckedType::NullChecked)
{
	return CastChecked<To>(Src.Get(), CheckType);
}
