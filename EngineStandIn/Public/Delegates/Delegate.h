// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/SharedPointer.h"
#include "Templates/TypeHash.h"
#include <functional>
#include <memory>
#include <tuple>

/** Identifies one binding in a multicast delegate; zero means none. */
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;

	// Takes a fresh ID; the enum argument sets this apart from the default constructor, which
	// leaves the handle at zero.
	explicit FDelegateHandle(EGenerateNewHandleType)
		: ID(GenerateNewID())
	{
	}

	bool IsValid() const
	{
		return ID != 0;
	}

	void Reset()
	{
		ID = 0;
	}

	bool operator==(const FDelegateHandle& Other) const
	{
		return ID == Other.ID;
	}

	bool operator!=(const FDelegateHandle& Other) const
	{
		return ID != Other.ID;
	}

	// Hashes the same field that operator== compares, so equal handles hash alike and can serve as
	// map keys.
	friend uint32 GetTypeHash(const FDelegateHandle& Handle)
	{
		return GetTypeHash(Handle.ID);
	}

private:
	static uint64 GenerateNewID();

	uint64 ID = 0;
};

struct FDefaultDelegateUserPolicy
{
};

// Declared without a body: only the specialization for function types such as void(float) below
// can be used.
template<typename FuncType, typename UserPolicy = FDefaultDelegateUserPolicy>
class TDelegate;

/**
 * A single-cast delegate. A raw binding does not track its object; a shared-pointer binding holds
 * its object weakly and counts as unbound once the object is gone.
 */
template<typename RetValType, typename... ParamTypes, typename UserPolicy>
class TDelegate<RetValType(ParamTypes...), UserPolicy>
{
public:
	// The bound method takes the call's parameters first and the payload after them. Payload types
	// are decayed, so an int32 variable passed as payload matches a method parameter of type
	// int32, not int32&.
	template<typename UserClass, typename... VarTypes>
	using TMethodPtr = RetValType (UserClass::*)(ParamTypes..., VarTypes...);

	template<typename UserClass, typename... VarTypes>
	using TConstMethodPtr = RetValType (UserClass::*)(ParamTypes..., VarTypes...) const;

	TDelegate() = default;

	// Lets nullptr stand for an unbound delegate.
	TDelegate(std::nullptr_t)
	{
	}

	// Stores the bare pointer, so IsBound stays true even after the object is destroyed. The owner
	// must unbind, or remove the binding, before the object goes away.
	template<typename UserClass, typename... VarTypes>
	static TDelegate CreateRaw(UserClass* InUserObject, TMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.Object = InUserObject;
		// make_tuple copies or moves the payload into the closure. It is handed out as const
		// references, so repeated calls see the same values.
		Result.Function = [InUserObject, InFunc, Payload = std::make_tuple(Forward<VarTypes>(Vars)...)](ParamTypes... Params) -> RetValType
		{
			return std::apply([&](const auto&... Extra) -> RetValType
				{
					return (InUserObject->*InFunc)(Params..., Extra...);
				},
				Payload);
		};
		return Result;
	}

	// The same for const methods, which also allows binding to a const object.
	template<typename UserClass, typename... VarTypes>
	static TDelegate CreateRaw(const UserClass* InUserObject, TConstMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.Object = InUserObject;
		Result.Function = [InUserObject, InFunc, Payload = std::make_tuple(Forward<VarTypes>(Vars)...)](ParamTypes... Params) -> RetValType
		{
			return std::apply([&](const auto&... Extra) -> RetValType
				{
					return (InUserObject->*InFunc)(Params..., Extra...);
				},
				Payload);
		};
		return Result;
	}

	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, TMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		return CreateWeak<UserClass>(InUserObjectRef.StandInGetStdPtr(), InFunc, Forward<VarTypes>(Vars)...);
	}

	// Adding const to the class in CreateWeak keeps the object const through the call to the const
	// method.
	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, TConstMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		return CreateWeak<const UserClass>(InUserObjectRef.StandInGetStdPtr(), InFunc, Forward<VarTypes>(Vars)...);
	}

	/** Binds to an object that is already owned by a shared pointer, through its this pointer. */
	template<typename UserClass, typename... VarTypes>
	static TDelegate CreateSP(UserClass* InUserObject, TMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		// AsShared may yield a pointer to the base class that provides it, so it is cast back to
		// UserClass. The result shares ownership with the existing shared pointers rather than
		// starting a second count.
		std::shared_ptr<UserClass> Shared = std::static_pointer_cast<UserClass>(InUserObject->AsShared().StandInGetStdPtr());
		return CreateWeak<UserClass>(Shared, InFunc, Forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	static TDelegate CreateSP(const UserClass* InUserObject, TConstMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		std::shared_ptr<const UserClass> Shared = std::static_pointer_cast<const UserClass>(InUserObject->AsShared().StandInGetStdPtr());
		return CreateWeak<const UserClass>(Shared, InFunc, Forward<VarTypes>(Vars)...);
	}

	// No object is recorded and no lifetime is tracked: anything the functor captures by reference
	// or raw pointer must outlive the binding. For shared objects prefer CreateSP.
	template<typename FunctorType>
	static TDelegate CreateLambda(FunctorType&& InFunctor)
	{
		TDelegate Result;
		Result.Function = Forward<FunctorType>(InFunctor);
		return Result;
	}

	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	void BindSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, TMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		*this = CreateSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	void BindSP(UserClass* InUserObject, TMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		*this = CreateSP(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
	}

	// Assigning a default delegate clears the function, owner, object and flag together, so no
	// stale part remains.
	void Unbind()
	{
		*this = TDelegate();
	}

	/** True when bound and, for a shared-pointer binding, while the object lives. */
	bool IsBound() const
	{
		// An empty weak pointer also reports itself expired, so bHasOwner is tested first; without
		// it raw and lambda bindings would count as unbound.
		return static_cast<bool>(Function) && (!bHasOwner || !Owner.expired());
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		// Compares addresses. IsBound is tested first, so a dead object's binding does not match a
		// new object at the same address. With multiple inheritance, pass the same pointer that
		// was bound, since a pointer to another base may differ.
		return IsBound() && Object == InUserObject;
	}

	/** Calls the binding; it must be bound. */
	RetValType Execute(ParamTypes... Params) const
	{
		check(IsBound());
		if (bHasOwner)
		{
			// Keep the object alive for the length of the call.
			const std::shared_ptr<const void> Pinned = Owner.lock();
			return Function(Params...);
		}
		return Function(Params...);
	}

	/** Calls the binding when it is bound; returns whether it did. */
	bool ExecuteIfBound(ParamTypes... Params) const
	{
		if (!IsBound())
		{
			return false;
		}
		Execute(Params...);
		return true;
	}

private:
	// Shared by the CreateSP overloads. The closure holds the object weakly, so a delegate stored
	// inside its own object does not form an ownership cycle that keeps it alive.
	template<typename UserClass, typename MethodType, typename... VarTypes>
	static TDelegate CreateWeak(const std::shared_ptr<UserClass>& Shared, MethodType InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.Object = Shared.get();
		// The type is erased to const void so that one member can watch an object of any class; it
		// still shares the original reference count.
		Result.Owner = std::weak_ptr<const void>(Shared);
		Result.bHasOwner = true;
		const std::weak_ptr<UserClass> Weak = Shared;
		Result.Function = [Weak, InFunc, Payload = std::make_tuple(Forward<VarTypes>(Vars)...)](ParamTypes... Params) -> RetValType
		{
			// Locked again to get a typed pointer. It is dereferenced without a test because
			// Execute has already checked the binding and pinned the owner.
			const std::shared_ptr<UserClass> Pinned = Weak.lock();
			return std::apply([&](const auto&... Extra) -> RetValType
				{
					return ((*Pinned).*InFunc)(Params..., Extra...);
				},
				Payload);
		};
		return Result;
	}

	std::function<RetValType(ParamTypes...)> Function;
	std::weak_ptr<const void> Owner;
	// Identity for IsBoundToObject and not used for the call itself. It stays null for lambdas, so
	// they cannot be found by an object's address.
	const void* Object = nullptr;
	bool bHasOwner = false;
};

template<typename FuncType, typename UserPolicy = FDefaultDelegateUserPolicy>
class TMulticastDelegate;

/**
 * A multicast delegate: bindings called in the order they were added. A binding removed during a
 * broadcast is not called afterwards.
 */
template<typename... ParamTypes, typename UserPolicy>
class TMulticastDelegate<void(ParamTypes...), UserPolicy>
{
public:
	typedef TDelegate<void(ParamTypes...), UserPolicy> FDelegate;

	// Each call creates a separate entry with its own handle, so adding the same delegate twice
	// makes it run twice per broadcast. Keep the handle: it is the way to remove a single binding,
	// and the only one for a lambda short of Clear.
	FDelegateHandle Add(const FDelegate& InNewDelegate)
	{
		const std::shared_ptr<FEntry> Entry = std::make_shared<FEntry>();
		Entry->Handle = FDelegateHandle(FDelegateHandle::GenerateNewHandle);
		Entry->Delegate = InNewDelegate;
		Entries.Add(Entry);
		return Entry->Handle;
	}

	// The object is not tracked, so it must call RemoveAll with its own pointer, or Remove with
	// the handle, before it is destroyed.
	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, typename FDelegate::template TMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateRaw(InUserObject, InFunc, Forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(const UserClass* InUserObject, typename FDelegate::template TConstMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateRaw(InUserObject, InFunc, Forward<VarTypes>(Vars)...));
	}

	template<typename FunctorType>
	FDelegateHandle AddLambda(FunctorType&& InFunctor)
	{
		return Add(FDelegate::CreateLambda(Forward<FunctorType>(InFunctor)));
	}

	/** Removes the binding with that handle; returns whether there was one. */
	bool Remove(FDelegateHandle Handle)
	{
		for (int32 Index = 0; Index < Entries.Num(); ++Index)
		{
			if (Entries[Index]->Handle == Handle)
			{
				// The flag is set before the entry leaves the array because a running broadcast
				// may still hold the entry in its snapshot and would otherwise call it.
				Entries[Index]->bRemoved = true;
				Entries.RemoveAt(Index);
				return true;
			}
		}
		return false;
	}

	/** Removes every binding to that object; returns how many went. */
	int32 RemoveAll(const void* InUserObject)
	{
		return Entries.RemoveAll([InUserObject](const std::shared_ptr<FEntry>& Entry)
			{
				// A binding whose shared object has already died does not match here, so its entry
				// stays in the list and is skipped by broadcasts.
				if (Entry->Delegate.IsBoundToObject(InUserObject))
				{
					Entry->bRemoved = true;
					return true;
				}
				return false;
			});
	}

	void Clear()
	{
		for (const std::shared_ptr<FEntry>& Entry : Entries)
		{
			// Marking each entry stops a broadcast in progress from calling the rest of its
			// snapshot.
			Entry->bRemoved = true;
		}
		Entries.Empty();
	}

	bool IsBound() const
	{
		// True when at least one binding can be called; entries whose object has died do not count
		// here, though StandInNumBindings includes them.
		return Entries.ContainsByPredicate([](const std::shared_ptr<FEntry>& Entry)
			{
				return Entry->Delegate.IsBound();
			});
	}

	/** Number of bindings; not engine API. */
	int32 StandInNumBindings() const
	{
		return Entries.Num();
	}

	void Broadcast(ParamTypes... Params) const
	{
		// Bindings may add or remove others while they run, which would disturb a loop over
		// Entries itself. The copy shares the entries, so removals show through bRemoved, while a
		// binding added during the broadcast is first called by the next one.
		const TArray<std::shared_ptr<FEntry>> Snapshot = Entries;
		for (const std::shared_ptr<FEntry>& Entry : Snapshot)
		{
			if (!Entry->bRemoved)
			{
				// ExecuteIfBound skips a binding whose object has died. The parameters are passed
				// on as named values, so each binding receives the same arguments.
				Entry->Delegate.ExecuteIfBound(Params...);
			}
		}
	}

private:
	struct FEntry
	{
		FDelegateHandle Handle;
		FDelegate Delegate;
		bool bRemoved = false;
	};

	// Held by shared pointer so that the list and a broadcast's snapshot see the same bRemoved
	// flag, and an entry outlives its removal while a snapshot still refers to it.
	TArray<std::shared_ptr<FEntry>> Entries;
};

// With no parameter types the list is empty: DECLARE_DELEGATE(FSimpleDelegate) becomes a typedef
// of TDelegate<void()>.
#define FUNC_DECLARE_DELEGATE(DelegateName, ReturnType, ...) \
	typedef TDelegate<ReturnType(__VA_ARGS__)> DelegateName;

#define FUNC_DECLARE_MULTICAST_DELEGATE(MulticastDelegateName, ReturnType, ...) \
	typedef TMulticastDelegate<ReturnType(__VA_ARGS__)> MulticastDelegateName;

#define DECLARE_DELEGATE(DelegateName) FUNC_DECLARE_DELEGATE(DelegateName, void)
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) FUNC_DECLARE_DELEGATE(DelegateName, void, Param1Type)
// The return type comes first here, before the delegate's name, and is swapped into place for the
// inner macro.
#define DECLARE_DELEGATE_RetVal_OneParam(ReturnValueType, DelegateName, Param1Type) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, Param1Type)
#define DECLARE_MULTICAST_DELEGATE(DelegateName) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void)
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, Param1Type)

/** Common delegate types. */
DECLARE_DELEGATE(FSimpleDelegate);
DECLARE_MULTICAST_DELEGATE(FSimpleMulticastDelegate);
