// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include <new>
#include <type_traits>

class UClass;
class UObject;
class FReferenceCollector;

/**
 * Registration of native classes: the stand-in's replacement for the generated code of the engine's
 * header tool. Every native class, in any stand-in library, declares itself in its body and
 * implements its class object in exactly one .cpp:
 *
 *     UCLASS()
 *     class UMG_API UComboBoxString : public UWidget
 *     {
 *         GENERATED_BODY()
 *         STANDIN_DECLARE_CLASS(UComboBoxString, UWidget)
 *     public:
 *         ...
 *     };
 *
 *     STANDIN_IMPLEMENT_CLASS(UComboBoxString, UMG)     // in ComboBoxString.cpp
 *
 * The class is named as the engine names it, without its prefix ("ComboBoxString"), and lives in the
 * package "/Script/<Module>". It is registered when its library loads, so StandIn::FindClass finds it
 * by name. The class needs a public or private default constructor (objects are made only by
 * NewObject, which runs it), and may redeclare the static AddReferencedObjects of UObject to report
 * the objects its native members hold hard (calling Super::AddReferencedObjects).
 * STANDIN_DECLARE_CLASS leaves the access at public.
 */
#define STANDIN_DECLARE_CLASS(TClass, TSuperClass) \
public: \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	/** The class object of this native class. */ \
	static UClass* StaticClass(); \
	/** Runs the C++ constructor in the memory NewObject prepared. */ \
	static void StandInConstructInPlace(void* Memory) \
	{ \
		new (Memory) TClass(); \
	} \
public:

/** Implements StaticClass of a class declared with STANDIN_DECLARE_CLASS; Module names its package. */
#define STANDIN_IMPLEMENT_CLASS(TClass, Module) \
	STANDIN_IMPLEMENT_CLASS_FLAGS(TClass, Module, CLASS_None)

/** As STANDIN_IMPLEMENT_CLASS, with class flags such as CLASS_Abstract. */
#define STANDIN_IMPLEMENT_CLASS_FLAGS(TClass, Module, Flags) \
	UClass* TClass::StaticClass() \
	{ \
		static UClass* const Class = ::StandIn::Private::RegisterNativeClass( \
			::StandIn::Private::FNativeClassParams{ \
				&TEXT(#TClass)[1], \
				TEXT(#Module), \
				static_cast<int32>(sizeof(TClass)), \
				static_cast<int32>(alignof(TClass)), \
				static_cast<uint32>(Flags), \
				&TClass::StandInConstructInPlace, \
				&::StandIn::Private::TSuperStaticClass<TClass>::Get, \
				&TClass::AddReferencedObjects}); \
		return Class; \
	} \
	static const ::StandIn::Private::FNativeClassRegistrant StandInRegistrant_##TClass(&TClass::StaticClass);

namespace StandIn::Private
{
	/** What a native class tells the object system about itself. */
	struct FNativeClassParams
	{
		/** Name without the prefix, e.g. "ComboBoxString". */
		const TCHAR* Name;
		/** Module whose script package holds the class, e.g. "UMG". */
		const TCHAR* Module;
		int32 Size;
		int32 Alignment;
		uint32 ClassFlags;
		void (*Construct)(void* Memory);
		UClass* (*GetSuperClass)();
		void (*AddReferencedObjects)(UObject* Object, FReferenceCollector& Collector);
	};

	/** Makes and registers the class object of a native class; called once per class. */
	COREUOBJECT_API UClass* RegisterNativeClass(const FNativeClassParams& Params);

	/** Registers a class when its library loads. */
	struct FNativeClassRegistrant
	{
		explicit FNativeClassRegistrant(UClass* (*GetClass)())
		{
			GetClass();
		}
	};

	/** The super class of a native class; none for UObject, whose Super is itself. */
	template<typename TClass>
	struct TSuperStaticClass
	{
		static UClass* Get()
		{
			if constexpr (std::is_same_v<TClass, typename TClass::Super>)
			{
				return nullptr;
			}
			else
			{
				return TClass::Super::StaticClass();
			}
		}
	};
}
