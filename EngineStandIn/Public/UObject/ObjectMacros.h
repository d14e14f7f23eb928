// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "StandIn/ObjectMacros.h"

// Reflection markup. The stand-in has no header tool: classes register through the macros of
// StandIn/ObjectMacros.h, so these expand to nothing.
#define UCLASS(...)
#define USTRUCT(...)
#define UENUM(...)
#define UINTERFACE(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define GENERATED_BODY(...)
#define GENERATED_UCLASS_BODY(...)
#define GENERATED_USTRUCT_BODY(...)

/** Flags of an object. */
enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_NeedLoad = 0x00000400,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_WasLoaded = 0x00080000,
	RF_LoadCompleted = 0x00200000,
};

inline EObjectFlags operator|(EObjectFlags A, EObjectFlags B)
{
	return static_cast<EObjectFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}

inline EObjectFlags operator&(EObjectFlags A, EObjectFlags B)
{
	return static_cast<EObjectFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}

inline EObjectFlags operator~(EObjectFlags A)
{
	return static_cast<EObjectFlags>(~static_cast<uint32>(A));
}

inline EObjectFlags& operator|=(EObjectFlags& A, EObjectFlags B)
{
	A = A | B;
	return A;
}

inline EObjectFlags& operator&=(EObjectFlags& A, EObjectFlags B)
{
	A = A & B;
	return A;
}

/** Flags of a reflected property. */
enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001,
	CPF_BlueprintVisible = 0x0000000000000004,
	CPF_Deprecated = 0x0000000020000000,
};

inline EPropertyFlags operator|(EPropertyFlags A, EPropertyFlags B)
{
	return static_cast<EPropertyFlags>(static_cast<uint64>(A) | static_cast<uint64>(B));
}

inline EPropertyFlags operator&(EPropertyFlags A, EPropertyFlags B)
{
	return static_cast<EPropertyFlags>(static_cast<uint64>(A) & static_cast<uint64>(B));
}

inline EPropertyFlags operator~(EPropertyFlags A)
{
	return static_cast<EPropertyFlags>(~static_cast<uint64>(A));
}

inline EPropertyFlags& operator|=(EPropertyFlags& A, EPropertyFlags B)
{
	A = A | B;
	return A;
}

inline EPropertyFlags& operator&=(EPropertyFlags& A, EPropertyFlags B)
{
	A = A & B;
	return A;
}

/** Flags of a class. */
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_Native = 0x00000080u,
	CLASS_Transient = 0x00000008u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_Deprecated = 0x02000000u,
};

inline EClassFlags operator|(EClassFlags A, EClassFlags B)
{
	return static_cast<EClassFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}

inline EClassFlags operator&(EClassFlags A, EClassFlags B)
{
	return static_cast<EClassFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}

/**
 * Cast flags: one bit per field class, so that CastField is one mask test. A field class carries its
 * own bit and those of all its super classes.
 */
enum EClassCastFlags : uint64
{
	CASTCLASS_None = 0x0000000000000000ull,
	CASTCLASS_FField = 0x0000000000000001ull,
	CASTCLASS_FProperty = 0x0000000000000002ull,
	CASTCLASS_FObjectPropertyBase = 0x0000000000000004ull,
	CASTCLASS_FObjectProperty = 0x0000000000000008ull,
	CASTCLASS_FClassProperty = 0x0000000000000010ull,
	CASTCLASS_FWeakObjectProperty = 0x0000000000000020ull,
	CASTCLASS_FLazyObjectProperty = 0x0000000000000040ull,
	CASTCLASS_FSoftObjectProperty = 0x0000000000000080ull,
	CASTCLASS_FSoftClassProperty = 0x0000000000000100ull,
	CASTCLASS_FStrProperty = 0x0000000000000200ull,
	CASTCLASS_FNameProperty = 0x0000000000000400ull,
	CASTCLASS_FTextProperty = 0x0000000000000800ull,
	CASTCLASS_FBoolProperty = 0x0000000000001000ull,
	CASTCLASS_FNumericProperty = 0x0000000000002000ull,
	CASTCLASS_FIntProperty = 0x0000000000004000ull,
	CASTCLASS_FFloatProperty = 0x0000000000008000ull,
	CASTCLASS_FStructProperty = 0x0000000000010000ull,
	CASTCLASS_FArrayProperty = 0x0000000000020000ull,
	CASTCLASS_FSetProperty = 0x0000000000040000ull,
	CASTCLASS_FMapProperty = 0x0000000000080000ull,
	CASTCLASS_FInterfaceProperty = 0x0000000000100000ull,
};

/** Flags of a load request. */
enum ELoadFlags : uint32
{
	LOAD_None = 0x00000000,
	LOAD_Async = 0x00000001,
	LOAD_NoWarn = 0x00000002,
	LOAD_EditorOnly = 0x00000004,
	LOAD_Quiet = 0x00002000,
	LOAD_FindIfFail = 0x00004000,
	LOAD_NoRedirects = 0x00100000,
};

/** The separator between an object and its subobjects in a path. */
#define SUBOBJECT_DELIMITER TEXT(":")
