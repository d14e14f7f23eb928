// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"

class FReferenceCollector;
class UClass;
class UObject;

/**
 * Control of object lifetimes. There is no garbage collector: objects live until they are destroyed
 * here (or by the content store's unload and delete).
 */
namespace StandIn
{
	/**
	 * Destroys an object: it is marked (weak pointers to it give null from now on), BeginDestroy and
	 * FinishDestroy run, the properties of its run-time class are destroyed, then its C++ destructor
	 * runs and its memory is freed. Objects inside it stay alive and move to the transient package.
	 * Returns false, doing nothing, for null, for an object already being destroyed, for native
	 * classes and packages, and for a class that still has instances.
	 */
	COREUOBJECT_API bool DestroyObject(UObject* Object);

	/** The live objects of Class and its subclasses (every live object for null), in creation order. */
	COREUOBJECT_API TArray<UObject*> GetLiveObjects(const UClass* Class = nullptr);

	/** A copy of an object's memory: the whole instance, native part and run-time properties. */
	COREUOBJECT_API TArray<uint8> ReadObjectMemory(const UObject* Object);

	/**
	 * Reports every hard object reference an object holds: object-kind values of its reflected
	 * properties (inside structs, fixed arrays and containers too) and what its native class reports
	 * through AddReferencedObjects. Weak, lazy and soft references are not hard.
	 */
	COREUOBJECT_API void CollectHardReferences(UObject* Object, FReferenceCollector& Collector);

	/** Destroys every object made at run time: instances newest first, then run-time types. */
	COREUOBJECT_API void DestroyAllObjects();
}
