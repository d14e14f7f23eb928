// Copyright Tarnel Demo Editor contributors.
#include "UObject/SoftObjectPath.h"

#include "CoreGlobals.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/TopLevelAssetPath.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Soft pointers keep the value this counter had at their last lookup. A remembered miss is
	// looked up again outside play only once the counter has moved.
	int32 GSoftObjectPathTag = 0;

	/** Whether a text is a long package name: "/" followed by non-empty elements without "." or ":". */
	bool IsLongPackageName(const FString& Text)
	{
		// The length test comes first because the two index reads after it need a non-empty text.
		// It also refuses a lone "/".
		if (Text.Len() < 2 || Text[0] != TEXT('/') || Text[Text.Len() - 1] == TEXT('/'))
		{
			return false;
		}
		for (int32 Index = 1; Index < Text.Len(); ++Index)
		{
			const TCHAR Character = Text[Index];
			if (Character == TEXT('.') || Character == TEXT(':') || Character == TEXT(' ') || Character == TEXT('\''))
			{
				return false;
			}
			// Starting the loop at 1 keeps Index - 1 in range. An empty element, as in "/Game//X",
			// is refused here.
			if (Character == TEXT('/') && Text[Index - 1] == TEXT('/'))
			{
				return false;
			}
		}
		return true;
	}
}

// Splits at the first dot: "/Game/X.Y" gives package "/Game/X" and asset "Y", while "/Game/X"
// leaves the asset name none. Both names are written only after both parts have passed, so a
// refused path leaves this object reset, not holding its earlier value.
bool FTopLevelAssetPath::TrySetPath(const FString& Path)
{
	Reset();
	FString PackagePart = Path;
	FString AssetPart;
	const int32 Dot = Path.Find(TEXT("."), ESearchCase::CaseSensitive);
	if (Dot != INDEX_NONE)
	{
		PackagePart = Path.Left(Dot);
		AssetPart = Path.RightChop(Dot + 1);
		// A dot must be followed by a name, so "/Game/X." is refused although "/Game/X" is
		// accepted. Subobject separators are refused too; SetPath cuts them off before calling.
		if (AssetPart.IsEmpty() || AssetPart.Find(TEXT("."), ESearchCase::CaseSensitive) != INDEX_NONE
			|| AssetPart.Find(TEXT(":"), ESearchCase::CaseSensitive) != INDEX_NONE || AssetPart.Find(TEXT("/"), ESearchCase::CaseSensitive) != INDEX_NONE)
		{
			return false;
		}
	}
	if (!IsLongPackageName(PackagePart))
	{
		return false;
	}
	PackageName = FName(*PackagePart);
	AssetName = AssetPart.IsEmpty() ? FName() : FName(*AssetPart);
	return true;
}

FString FTopLevelAssetPath::ToString() const
{
	if (PackageName.IsNone())
	{
		return FString();
	}
	FString Result = PackageName.ToString();
	if (!AssetName.IsNone())
	{
		Result += TEXT(".");
		Result += AssetName.ToString();
	}
	return Result;
}

FSoftObjectPath::FSoftObjectPath(const UObject* Object)
{
	if (Object != nullptr)
	{
		SetPath(Object->GetPathName());
	}
}

// Turns Mesh'/Game/X.X:Comp.Part' into the asset path "/Game/X.X" and the subobject path
// "Comp.Part". Because of the reset at the start, empty, "None" or malformed text leaves a null
// path.
void FSoftObjectPath::SetPath(const FString& InPath)
{
	Reset();
	FString Path = InPath.TrimStartAndEnd();
	const int32 FirstQuote = Path.Find(TEXT("'"), ESearchCase::CaseSensitive);
	const int32 LastQuote = Path.Find(TEXT("'"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	// With a single quote both searches give the same index, and the text is kept whole.
	if (FirstQuote != INDEX_NONE && LastQuote > FirstQuote)
	{
		Path = Path.Mid(FirstQuote + 1, LastQuote - FirstQuote - 1);
	}
	if (Path.IsEmpty() || Path == TEXT("None"))
	{
		return;
	}

	// "/Package.Asset" then, after ":" (or a second "."), the subobject path.
	FString TopLevel = Path;
	FString SubPath;
	const int32 Dot = Path.Find(TEXT("."), ESearchCase::CaseSensitive);
	if (Dot != INDEX_NONE)
	{
		int32 SubStart = INDEX_NONE;
		// The search begins after the first dot, so "/Game/X.X.Comp" is cut at its second dot.
		// ToString then writes it with SUBOBJECT_DELIMITER, whichever separator came in.
		for (int32 Index = Dot + 1; Index < Path.Len(); ++Index)
		{
			if (Path[Index] == TEXT(':') || Path[Index] == TEXT('.'))
			{
				SubStart = Index;
				break;
			}
		}
		if (SubStart != INDEX_NONE)
		{
			TopLevel = Path.Left(SubStart);
			SubPath = Path.RightChop(SubStart + 1);
			if (SubPath.IsEmpty())
			{
				return;
			}
		}
	}
	// The subobject path is stored only after the asset path was accepted, so it never stands
	// without one.
	if (!AssetPath.TrySetPath(TopLevel))
	{
		return;
	}
	SubPathString = SubPath;
}

FString FSoftObjectPath::ToString() const
{
	FString Result = AssetPath.ToString();
	if (!SubPathString.IsEmpty())
	{
		Result += SUBOBJECT_DELIMITER;
		Result += SubPathString;
	}
	return Result;
}

// Searches objects already in memory and loads nothing; TryLoad adds the loading step.
UObject* FSoftObjectPath::ResolveObject() const
{
	if (IsNull())
	{
		return nullptr;
	}
	UObject* Object = StaticFindObject(nullptr, nullptr, *ToString());
	return ::IsValid(Object) ? Object : nullptr;
}

UObject* FSoftObjectPath::TryLoad(FUObjectSerializeContext* InLoadContext) const
{
	if (IsNull())
	{
		return nullptr;
	}
	UObject* Object = ResolveObject();
	if (Object == nullptr)
	{
		Object = StaticLoadObject(nullptr, nullptr, *ToString());
	}
	return Object;
}

int32 FSoftObjectPath::GetCurrentTag()
{
	return GSoftObjectPathTag;
}

int32 FSoftObjectPath::InvalidateTag()
{
	return ++GSoftObjectPathTag;
}

FSoftObjectPtr& FSoftObjectPtr::operator=(const UObject* Object)
{
	if (Object == nullptr)
	{
		Reset();
		return *this;
	}
	// Path, weak pointer and tag are set together, so the next Get outside play can answer from
	// the weak pointer without a lookup.
	ObjectID = FSoftObjectPath(Object);
	WeakPtr = Object;
	TagAtLastTest = FSoftObjectPath::GetCurrentTag();
	return *this;
}

UObject* FSoftObjectPtr::Get() const
{
	if (GPlayInEditorID != INDEX_NONE)
	{
		// During play the cache is not used: every read resolves the path as it stands now.
		UObject* Object = ObjectID.ResolveObject();
		return ::IsValid(Object) ? Object : nullptr;
	}
	UObject* Object = WeakPtr.Get();
	// Two cases lead to a new lookup. A weak pointer that once had an object and lost it is
	// retried at once; one that is explicitly null is retried only if the tag has changed since
	// the last test. This keeps repeated reads of an absent object cheap.
	if (Object == nullptr && ObjectID.IsValid() && (TagAtLastTest != FSoftObjectPath::GetCurrentTag() || !WeakPtr.IsExplicitlyNull()))
	{
		Object = ObjectID.ResolveObject();
		WeakPtr = Object;
		TagAtLastTest = FSoftObjectPath::GetCurrentTag();
		Object = WeakPtr.Get();
	}
	return Object;
}

UObject* FSoftObjectPtr::LoadSynchronous() const
{
	UObject* Object = Get();
	if (Object == nullptr && !IsNull())
	{
		ToSoftObjectPath().TryLoad();
		Object = Get();
	}
	return Object;
}
