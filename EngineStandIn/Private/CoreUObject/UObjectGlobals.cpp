// Copyright Tarnel Demo Editor contributors.
#include "UObject/UObjectGlobals.h"

#include "ObjectArray.h"
#include "StandIn/Objects.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UnrealType.h"

namespace
{
	/** Subobject paths may be written with ":" or "."; compare them the same way. */
	FString NormalizePath(const FString& Path)
	{
		return Path.Replace(SUBOBJECT_DELIMITER, TEXT("."));
	}

	/** The last element of a path: after the last ".", ":" or "/" (a package's whole name is its name). */
	FString GetLastPathElement(const FString& Path)
	{
		// The scan does not stop at "/": "/Game/X" comes back whole, as a package is named by its
		// full path, while "/Game/X.X:Comp" gives "Comp".
		for (int32 Index = Path.Len() - 1; Index >= 0; --Index)
		{
			if (Path[Index] == TEXT('.') || Path[Index] == TEXT(':'))
			{
				return Path.RightChop(Index + 1);
			}
		}
		return Path;
	}

	bool IsOfClass(const UObject* Object, const UClass* Class, bool bExactClass)
	{
		// A null class means no filter. Otherwise an exact match refuses subclasses, which IsA
		// accepts.
		if (Class == nullptr)
		{
			return true;
		}
		return bExactClass ? Object->GetClass() == Class : Object->IsA(Class);
	}

	/** Removes the quotes of an exported reference such as SkeletalMesh'/Game/X.X'. */
	FString StripQuotes(const FString& Text)
	{
		const int32 First = Text.Find(TEXT("'"), ESearchCase::CaseSensitive);
		const int32 Last = Text.Find(TEXT("'"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		if (First != INDEX_NONE && Last > First)
		{
			return Text.Mid(First + 1, Last - First - 1);
		}
		return Text;
	}
}

// Takes the candidates that share the last element's name, then compares each one's full path.
// Only objects in memory are considered.
UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	if (Name == nullptr || *Name == 0)
	{
		return nullptr;
	}
	const FString Path = StripQuotes(FString(Name).TrimStartAndEnd());
	// Together with an outer, a plain name matches only a direct child of that outer. In the other
	// cases the full path decides.
	const bool bPlainName = Path.Find(TEXT("."), ESearchCase::CaseSensitive) == INDEX_NONE
		&& Path.Find(SUBOBJECT_DELIMITER, ESearchCase::CaseSensitive) == INDEX_NONE;
	// If the text was never made into a name, no object can bear it, and the search ends without
	// creating one.
	const FName ObjectName(*GetLastPathElement(Path), FNAME_Find);
	if (ObjectName.IsNone())
	{
		return nullptr;
	}
	// A dotted path is taken relative to the outer when there is one. Both sides of the later
	// comparison are normalized, so "/Game/X.X:Comp" also finds what is written "/Game/X.X.Comp".
	const FString WantedPath = NormalizePath(InOuter != nullptr && !bPlainName ? InOuter->GetPathName() + TEXT(".") + Path : Path);
	for (UObject* Candidate : StandIn::Private::GetObjectArray().FindByName(ObjectName))
	{
		// Garbage is passed over, not returned as a miss, so a live object with the same path can
		// still be found.
		if (Candidate->IsGarbage() || !IsOfClass(Candidate, Class, ExactClass))
		{
			continue;
		}
		if (InOuter != nullptr && bPlainName)
		{
			if (Candidate->GetOuter() == InOuter)
			{
				return Candidate;
			}
			continue;
		}
		if (NormalizePath(Candidate->GetPathName()) == WantedPath)
		{
			return Candidate;
		}
	}
	return nullptr;
}

// Completes the path, looks in memory, and goes to disk only if nothing is there.
UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags,
	UPackageMap* Sandbox, bool bAllowObjectReconciliation, const FLinkerInstancingContext* InstancingContext)
{
	if (Name == nullptr || *Name == 0)
	{
		return nullptr;
	}
	FString Path = StripQuotes(FString(Name).TrimStartAndEnd());
	if (InOuter != nullptr)
	{
		Path = InOuter->GetPathName() + TEXT(".") + Path;
	}
	// A package name alone stands for the asset of the same name inside it.
	const int32 LastSlash = Path.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	// Only a dot after the last slash counts as an asset name. "/Game/X" becomes "/Game/X.X",
	// while "/Game/X.Y" stays as it is.
	if (LastSlash != INDEX_NONE && Path.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromStart, LastSlash) == INDEX_NONE)
	{
		Path += FString(TEXT(".")) + Path.RightChop(LastSlash + 1);
	}

	// The class is left out of this search on purpose of the final test: an object of the wrong
	// class gives null there and does not start a load.
	UObject* Object = StaticFindObject(nullptr, nullptr, *Path);
	if (Object == nullptr)
	{
		// The asset comes from disk whole; a subobject is then found inside it.
		const FSoftObjectPath ObjectPath(Path);
		// For "/Game/X.X:Comp" the asset "/Game/X.X" is loaded. The second search is then needed,
		// since the load returns the asset and not the subobject.
		Object = StandIn::Private::LoadAssetFromDisk(ObjectPath.IsAsset() ? Path : ObjectPath.GetAssetPathString());
		if (Object != nullptr && !ObjectPath.IsAsset())
		{
			Object = StaticFindObject(nullptr, nullptr, *Path);
		}
	}
	if (Object == nullptr || (Class != nullptr && !Object->IsA(Class)))
	{
		return nullptr;
	}
	return Object;
}

void FReferenceCollector::AddPropertyReferences(const UStruct* Struct, void* Data, const UObject* ReferencingObject)
{
	if (Struct == nullptr || Data == nullptr)
	{
		return;
	}
	// The iterator also visits properties inherited from supers, so one call covers the whole
	// object.
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		const FProperty* Property = *It;
		if (!Property->ContainsObjectReference())
		{
			continue;
		}
		// A static array is a single property with ArrayDim elements, and each element holds
		// references of its own.
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			Property->AddReferencedObjects(Property->ContainerPtrToValuePtr<void>(Data, Index), *this, ReferencingObject);
		}
	}
}

namespace StandIn
{
	// Gathers from two sources: the reflected properties, then the class's own callback, which can
	// report references that no property describes.
	void CollectHardReferences(UObject* Object, FReferenceCollector& Collector)
	{
		if (Object == nullptr || Object->GetClass() == nullptr)
		{
			return;
		}
		Collector.AddPropertyReferences(Object->GetClass(), Object, Object);
		Object->GetClass()->CallAddReferencedObjects(Object, Collector);
	}
}
