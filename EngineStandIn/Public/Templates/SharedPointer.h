// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"
#include <memory>
#include <type_traits>

/**
 * Shared and weak pointers with the engine's names and rules, over the standard library's
 * reference counting (which is thread-safe, the engine's default mode). A TSharedRef is never null.
 */
enum class ESPMode : uint8
{
	// Mode is part of the pointer type but does not change the counting: either value uses the
	// same std::shared_ptr. The converting constructors take only pointers of their own Mode, so
	// the two modes do not mix by accident.
	NotThreadSafe = 0,
	ThreadSafe = 1,
};

// The default Mode is given here once, as C++ forbids repeating a default template argument in the
// definitions below. The declarations also let TSharedRef name TSharedPtr before it is defined.
template<class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedRef;
template<class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedPtr;
template<class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TWeakPtr;
template<class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedFromThis;

namespace SharedPointerInternals
{
	/** What MakeShareable returns: a raw pointer on its way into a shared pointer. */
	template<class ObjectType>
	struct TRawPtrProxy
	{
		// Not owned by the proxy: the object leaks if no shared pointer takes it, and the proxy
		// must be converted once only, since each conversion starts a separate count that would
		// delete the object again.
		ObjectType* Object;

		explicit TRawPtrProxy(ObjectType* InObject)
			: Object(InObject)
		{
		}
	};
}

template<class ObjectType, ESPMode Mode>
class TSharedRef
{
public:
	typedef ObjectType ElementType;

	/** Takes ownership of a newly allocated object. */
	explicit TSharedRef(ObjectType* InObject)
		: Pointer(InObject)
	{
		check(InObject != nullptr);
	}

	// Accepts a reference to a derived class, or a non-const one for a const ObjectType, and joins
	// its count. The enable_if removes this overload for unrelated types.
	template<class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other)
		: Pointer(Other.StandInGetStdPtr())
	{
	}

	// The standard pointer is built from OtherType*, so the object is later deleted as OtherType
	// even when ObjectType is a base of it.
	template<class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedRef(const SharedPointerInternals::TRawPtrProxy<OtherType>& Proxy)
		: Pointer(Proxy.Object)
	{
		check(Proxy.Object != nullptr);
	}

	// Declaring the copy operations suppresses the implicit moves, so moving from a reference
	// copies it and the source stays non-null.
	TSharedRef(const TSharedRef&) = default;
	TSharedRef& operator=(const TSharedRef&) = default;

	ObjectType& Get() const
	{
		return *Pointer;
	}

	ObjectType* operator->() const
	{
		return Pointer.get();
	}

	ObjectType& operator*() const
	{
		return *Pointer;
	}

	/** Always true: a shared reference is never null. */
	bool IsValid() const
	{
		return true;
	}

	TSharedPtr<ObjectType, Mode> ToSharedPtr() const
	{
		return TSharedPtr<ObjectType, Mode>(*this);
	}

	int32 GetSharedReferenceCount() const
	{
		// Counts this reference too, so the result is at least 1; weak pointers are not counted.
		return static_cast<int32>(Pointer.use_count());
	}

	/** The stand-in's underlying pointer; not engine API. */
	const std::shared_ptr<ObjectType>& StandInGetStdPtr() const
	{
		return Pointer;
	}

	/** Wraps a non-null standard pointer; not engine API. */
	static TSharedRef StandInFromStdPtr(std::shared_ptr<ObjectType> InPointer)
	{
		check(InPointer != nullptr);
		// The 0 carries no value; it only selects the private constructor, which does no null
		// check of its own.
		return TSharedRef(MoveTemp(InPointer), 0);
	}

	// Compares addresses, not the objects' contents.
	template<class OtherType>
	bool operator==(const TSharedRef<OtherType, Mode>& Other) const
	{
		return Pointer.get() == Other.StandInGetStdPtr().get();
	}

	template<class OtherType>
	bool operator!=(const TSharedRef<OtherType, Mode>& Other) const
	{
		return !(*this == Other);
	}

	// Hashes the address, in step with operator==, so equal references of one type find the same
	// entry as keys.
	friend uint32 GetTypeHash(const TSharedRef& Ref)
	{
		return GetTypeHash(Ref.Pointer.get());
	}

private:
	TSharedRef(std::shared_ptr<ObjectType> InPointer, int)
		: Pointer(MoveTemp(InPointer))
	{
	}

	std::shared_ptr<ObjectType> Pointer;
};

template<class ObjectType, ESPMode Mode>
class TSharedPtr
{
public:
	typedef ObjectType ElementType;

	TSharedPtr() = default;

	TSharedPtr(std::nullptr_t)
	{
	}

	/** Takes ownership of a newly allocated object (or of nothing). */
	explicit TSharedPtr(ObjectType* InObject)
		: Pointer(InObject)
	{
	}

	// Shares ownership with Other; a null Other gives a null pointer.
	template<class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other)
		: Pointer(Other.StandInGetStdPtr())
	{
	}

	// Takes over Other's share without changing the count and leaves Other null.
	// TSharedPtr<OtherType> is a different class whose Pointer is private here, hence the
	// accessor.
	template<class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(TSharedPtr<OtherType, Mode>&& Other)
		: Pointer(std::move(Other.StandInGetStdPtrRef()))
	{
	}

	// Implicit, since a reference always makes a valid pointer; the way back needs ToSharedRef,
	// which checks for null.
	template<class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(const TSharedRef<OtherType, Mode>& Other)
		: Pointer(Other.StandInGetStdPtr())
	{
	}

	// Unlike the TSharedRef constructor, this accepts a proxy that holds null.
	template<class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TSharedPtr(const SharedPointerInternals::TRawPtrProxy<OtherType>& Proxy)
		: Pointer(Proxy.Object)
	{
	}

	// Spelled out because the templates above never count as copy or move operations.
	TSharedPtr(const TSharedPtr&) = default;
	TSharedPtr(TSharedPtr&&) = default;
	TSharedPtr& operator=(const TSharedPtr&) = default;
	TSharedPtr& operator=(TSharedPtr&&) = default;

	TSharedPtr& operator=(std::nullptr_t)
	{
		Pointer.reset();
		return *this;
	}

	bool IsValid() const
	{
		return Pointer != nullptr;
	}

	// Explicit, so it works in conditions but a pointer does not silently turn into a number.
	explicit operator bool() const
	{
		return IsValid();
	}

	// Returns null when empty, where operator-> and operator* fail a check.
	ObjectType* Get() const
	{
		return Pointer.get();
	}

	ObjectType* operator->() const
	{
		check(IsValid());
		return Pointer.get();
	}

	ObjectType& operator*() const
	{
		check(IsValid());
		return *Pointer;
	}

	// Gives up this pointer's share; the object is destroyed if it was the last one.
	void Reset()
	{
		Pointer.reset();
	}

	TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		check(IsValid());
		return TSharedRef<ObjectType, Mode>::StandInFromStdPtr(Pointer);
	}

	// 0 for a default-constructed or reset pointer.
	int32 GetSharedReferenceCount() const
	{
		return static_cast<int32>(Pointer.use_count());
	}

	/** The stand-in's underlying pointer; not engine API. */
	const std::shared_ptr<ObjectType>& StandInGetStdPtr() const
	{
		return Pointer;
	}

	std::shared_ptr<ObjectType>& StandInGetStdPtrRef()
	{
		return Pointer;
	}

	/** Wraps a standard pointer; not engine API. */
	static TSharedPtr StandInFromStdPtr(std::shared_ptr<ObjectType> InPointer)
	{
		TSharedPtr Result;
		// Null is allowed, which Pin relies on when the object has gone.
		Result.Pointer = MoveTemp(InPointer);
		return Result;
	}

	// Two null pointers are equal.
	template<class OtherType>
	bool operator==(const TSharedPtr<OtherType, Mode>& Other) const
	{
		return Pointer.get() == Other.Get();
	}

	template<class OtherType>
	bool operator!=(const TSharedPtr<OtherType, Mode>& Other) const
	{
		return !(*this == Other);
	}

	template<class OtherType>
	bool operator==(const TSharedRef<OtherType, Mode>& Other) const
	{
		return Pointer.get() == &Other.Get();
	}

	bool operator==(std::nullptr_t) const
	{
		return Pointer == nullptr;
	}

	bool operator!=(std::nullptr_t) const
	{
		return Pointer != nullptr;
	}

	friend uint32 GetTypeHash(const TSharedPtr& Ptr)
	{
		return GetTypeHash(Ptr.Pointer.get());
	}

private:
	std::shared_ptr<ObjectType> Pointer;
};

template<class ObjectType, ESPMode Mode>
class TWeakPtr
{
public:
	typedef ObjectType ElementType;

	TWeakPtr() = default;

	TWeakPtr(std::nullptr_t)
	{
	}

	// Watches the object without adding to its shared count, so it does not keep it alive.
	template<class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TWeakPtr(const TSharedRef<OtherType, Mode>& Other)
		: Pointer(Other.StandInGetStdPtr())
	{
	}

	template<class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TWeakPtr(const TSharedPtr<OtherType, Mode>& Other)
		: Pointer(Other.StandInGetStdPtr())
	{
	}

	template<class OtherType, typename = std::enable_if_t<std::is_convertible_v<OtherType*, ObjectType*>>>
	TWeakPtr(const TWeakPtr<OtherType, Mode>& Other)
		: Pointer(Other.StandInGetStdWeak())
	{
	}

	/** A shared pointer to the object while it lives, else null. */
	TSharedPtr<ObjectType, Mode> Pin() const
	{
		// lock tests and takes a share in one step. Pin once and test the result rather than
		// calling IsValid first, as the last owner may let go in between.
		return TSharedPtr<ObjectType, Mode>::StandInFromStdPtr(Pointer.lock());
	}

	bool IsValid() const
	{
		return !Pointer.expired();
	}

	void Reset()
	{
		Pointer.reset();
	}

	bool operator==(const TWeakPtr& Other) const
	{
		// Compares ownership, not addresses, so the answer survives the object's death: two
		// pointers to A stay equal once A is gone, and expired pointers to A and B stay unequal.
		// Two empty ones are equal.
		return !Pointer.owner_before(Other.Pointer) && !Other.Pointer.owner_before(Pointer);
	}

	/** The stand-in's underlying pointer; not engine API. */
	const std::weak_ptr<ObjectType>& StandInGetStdWeak() const
	{
		return Pointer;
	}

private:
	std::weak_ptr<ObjectType> Pointer;
};

/** Lets an object hand out shared references to itself. */
template<class ObjectType, ESPMode Mode>
class TSharedFromThis : public std::enable_shared_from_this<ObjectType>
{
public:
	// The object must already be owned by a shared pointer. During its constructor it is not yet,
	// and shared_from_this throws std::bad_weak_ptr.
	TSharedRef<ObjectType, Mode> AsShared()
	{
		return TSharedRef<ObjectType, Mode>::StandInFromStdPtr(this->shared_from_this());
	}

	TSharedRef<const ObjectType, Mode> AsShared() const
	{
		return TSharedRef<const ObjectType, Mode>::StandInFromStdPtr(this->shared_from_this());
	}

	// False until a shared pointer owns the object, so it tells whether AsShared may be called.
	bool DoesSharedInstanceExist() const
	{
		return !this->weak_from_this().expired();
	}

protected:
	/** A shared reference to a derived object, from its this pointer. */
	template<class OtherType>
	static TSharedRef<OtherType, Mode> SharedThis(OtherType* ThisPtr)
	{
		// shared_from_this gives the base type that TSharedFromThis was declared with; the cast
		// restores the derived type and keeps the same count.
		return TSharedRef<OtherType, Mode>::StandInFromStdPtr(
			std::static_pointer_cast<OtherType>(ThisPtr->shared_from_this()));
	}

	template<class OtherType>
	static TSharedRef<const OtherType, Mode> SharedThis(const OtherType* ThisPtr)
	{
		return TSharedRef<const OtherType, Mode>::StandInFromStdPtr(
			std::static_pointer_cast<const OtherType>(ThisPtr->shared_from_this()));
	}
};

/** Makes an object owned by a new shared reference. */
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe, typename... ArgTypes>
TSharedRef<ObjectType, Mode> MakeShared(ArgTypes&&... Args)
{
	// make_shared puts object and count in one allocation and needs an accessible constructor. A
	// class with a private one can call new itself and use MakeShareable.
	return TSharedRef<ObjectType, Mode>::StandInFromStdPtr(std::make_shared<ObjectType>(Forward<ArgTypes>(Args)...));
}

/** Hands a newly allocated object to the shared pointer it is assigned to. */
template<class ObjectType>
SharedPointerInternals::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	return SharedPointerInternals::TRawPtrProxy<ObjectType>(InObject);
}

// The downcast is not checked at run time, so the caller must know the object is a CastToType. The
// result shares ownership with InRef.
template<class CastToType, class CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> StaticCastSharedRef(const TSharedRef<CastFromType, Mode>& InRef)
{
	return TSharedRef<CastToType, Mode>::StandInFromStdPtr(std::static_pointer_cast<CastToType>(InRef.StandInGetStdPtr()));
}

template<class CastToType, class CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> StaticCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InPtr)
{
	// A null InPtr gives a null result.
	return TSharedPtr<CastToType, Mode>::StandInFromStdPtr(std::static_pointer_cast<CastToType>(InPtr.StandInGetStdPtr()));
}
