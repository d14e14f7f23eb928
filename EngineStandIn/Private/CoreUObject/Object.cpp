// Copyright Tarnel Demo Editor contributors.
#include "UObject/Object.h"

#include "ObjectArray.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

// Implements what objects can tell about themselves from their class, their chain of outers and
// their slot in the object array. Construction and destruction tie an object to its slot, which
// IsValidLowLevel and IsGarbage then consult. Paths, packages and containment all come from
// walking the outers.
STANDIN_IMPLEMENT_CLASS(UObject, CoreUObject)

namespace
{
	/** How a path joins an object to its outer: ":" right below the first object inside a package. */
	const TCHAR* GetPathSeparator(const UObject* Outer)
	{
		const UObject* OuterOuter = Outer->GetOuter();
		const bool bOuterIsPackage = Outer->IsA(UPackage::StaticClass());
		const bool bOuterOuterIsPackage = OuterOuter != nullptr && OuterOuter->IsA(UPackage::StaticClass());
		// With package "/Game/A", asset A, B inside it and C inside B, the path is
		// "/Game/A.A:B.C": just the step from A to B has an outer that is not a package but lies
		// directly in one.
		return !bOuterIsPackage && bOuterOuterIsPackage ? SUBOBJECT_DELIMITER : TEXT(".");
	}
}

UObjectBase::UObjectBase()
{
	StandIn::Private::FObjectLifetime::InitializeObjectBase(this);
}

UObjectBase::~UObjectBase()
{
	// Free still reads the name and outer of this object, so it must run while the base members
	// exist.
	StandIn::Private::GetObjectArray().Free(InternalIndex);
	InternalIndex = INDEX_NONE;
}

bool UObjectBase::IsValidLowLevel() const
{
	const StandIn::Private::FObjectItem* Item = StandIn::Private::GetObjectArray().GetItem(InternalIndex);
	// Comparing the slot's object with this detects a slot that was freed or given to another
	// object.
	return Item != nullptr && reinterpret_cast<const UObjectBase*>(Item->Object) == this && ClassPrivate != nullptr;
}

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	// A path relative to the object itself has nothing to show, hence "None".
	if (this == reinterpret_cast<const UObjectBaseUtility*>(StopOuter))
	{
		return TEXT("None");
	}
	FString Result;
	const UObject* Outer = GetOuter();
	if (Outer != nullptr && Outer != StopOuter)
	{
		Result = Outer->GetPathName(StopOuter);
		Result += GetPathSeparator(Outer);
	}
	Result += GetName();
	return Result;
}

FString UObjectBaseUtility::GetFullName(const UObject* StopOuter) const
{
	const UClass* Class = GetClass();
	return (Class != nullptr ? Class->GetName() : FString(TEXT("None"))) + TEXT(" ") + GetPathName(StopOuter);
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	const UClass* Class = GetClass();
	return Class != nullptr && Class->IsChildOf(SomeBase);
}

bool UObjectBaseUtility::IsGarbage() const
{
	const StandIn::Private::FObjectItem* Item = StandIn::Private::GetObjectArray().GetItem(GetUniqueID());
	// An object without a slot counts as garbage too.
	return Item == nullptr || Item->bGarbage;
}

UObject* UObjectBaseUtility::GetTypedOuter(const UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer != nullptr; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

UPackage* UObjectBaseUtility::GetPackage() const
{
	// Starts at the object itself, so a package without an outer returns itself.
	const UObjectBaseUtility* Top = this;
	while (Top->GetOuter() != nullptr)
	{
		Top = Top->GetOuter();
	}
	return Top->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(const_cast<UObjectBaseUtility*>(Top)) : nullptr;
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	// Starts at the outer, so an object is not inside itself.
	for (const UObject* Outer = GetOuter(); Outer != nullptr; Outer = Outer->GetOuter())
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

FString GetNameSafe(const UObjectBaseUtility* Object)
{
	return Object != nullptr ? Object->GetName() : FString(TEXT("None"));
}

FString GetPathNameSafe(const UObjectBaseUtility* Object)
{
	return Object != nullptr ? Object->GetPathName() : FString(TEXT("None"));
}

FString GetFullNameSafe(const UObjectBaseUtility* Object)
{
	return Object != nullptr ? Object->GetFullName() : FString(TEXT("None"));
}

UObject::~UObject() = default;

void UObject::BeginDestroy()
{
	SetFlagsTo(GetFlags() | RF_BeginDestroyed);
}

void UObject::FinishDestroy()
{
	SetFlagsTo(GetFlags() | RF_FinishDestroyed);
}

UWorld* UObject::GetWorld() const
{
	const UObject* Outer = GetOuter();
	// Passes the question up the outers until an override answers; without one the result is null.
	return Outer != nullptr ? Outer->GetWorld() : nullptr;
}

void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
}

bool IsValid(const UObject* Test)
{
	return Test != nullptr && !Test->IsGarbage();
}
