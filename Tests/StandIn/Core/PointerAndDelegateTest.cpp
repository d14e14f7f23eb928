// Copyright Tarnel Demo Editor contributors.
#include "CoreMinimal.h"
#include "Misc/Attribute.h"

#include <gtest/gtest.h>

namespace
{
	// Exercises shared and weak pointers, delegates and attributes by way of one small counter. A
	// test binds Bump or Get, lets the delegate or attribute run it, and reads Calls to see
	// whether and how often the call got through. Because the class derives from TSharedFromThis,
	// it can be bound by shared reference or by plain pointer.
	class FCounter : public TSharedFromThis<FCounter>
	{
	public:
		int32 Calls = 0;

		void Bump(int32 Amount)
		{
			Calls += Amount;
		}

		int32 Get() const
		{
			return Calls;
		}

		// Needs an object that a shared pointer already owns, as SharedThis takes its reference
		// from the existing owner.
		TSharedRef<FCounter> Self()
		{
			return SharedThis(this);
		}
	};

	class FDerivedCounter : public FCounter
	{
	};

	DECLARE_DELEGATE_OneParam(FOnBump, int32);
	DECLARE_MULTICAST_DELEGATE_OneParam(FOnBumpMulti, int32);

	TEST(SharedPointerTest, SharedThisWeakPointersAndCasts)
	{
		TWeakPtr<FCounter> Weak;
		{
			const TSharedRef<FDerivedCounter> Derived = MakeShared<FDerivedCounter>();
			const TSharedRef<FCounter> Base = Derived;
			EXPECT_EQ(&Derived->Self().Get(), &Base.Get());
			// Derived and Base share one count; the temporary from Self() ended with its own
			// statement.
			EXPECT_EQ(Base.GetSharedReferenceCount(), 2);
			Weak = Base;
			EXPECT_TRUE(Weak.Pin().IsValid());
			const TSharedRef<FDerivedCounter> Back = StaticCastSharedRef<FDerivedCounter>(Base);
			EXPECT_EQ(&Back.Get(), &Derived.Get());
		}
		EXPECT_FALSE(Weak.IsValid());
		EXPECT_FALSE(Weak.Pin().IsValid());

		TSharedPtr<FCounter> Shareable = MakeShareable(new FDerivedCounter());
		EXPECT_TRUE(Shareable.IsValid());
		// Shareable is one owner, the temporary returned by Self() the second.
		EXPECT_EQ(Shareable->Self().GetSharedReferenceCount(), 2);
		Shareable.Reset();
		EXPECT_FALSE(Shareable.IsValid());
	}

	TEST(DelegateTest, SharedPointerBindingHoldsItsObjectWeakly)
	{
		FOnBump Delegate;
		TSharedPtr<FCounter> Counter = MakeShared<FCounter>();
		Delegate.BindSP(Counter.ToSharedRef(), &FCounter::Bump);
		EXPECT_EQ(Counter.GetSharedReferenceCount(), 1);
		EXPECT_TRUE(Delegate.ExecuteIfBound(2));
		EXPECT_EQ(Counter->Calls, 2);

		// A plain pointer is enough here, since TSharedFromThis leads back to the owner.
		const FOnBump ThroughThis = FOnBump::CreateSP(Counter.Get(), &FCounter::Bump);
		ThroughThis.Execute(3);
		EXPECT_EQ(Counter->Calls, 5);

		Counter.Reset();
		EXPECT_FALSE(Delegate.IsBound());
		EXPECT_FALSE(Delegate.ExecuteIfBound(1));
		EXPECT_FALSE(ThroughThis.IsBound());
	}

	TEST(DelegateTest, RawBindingsPayloadsAndMulticastRemoval)
	{
		FCounter Counter;
		TDelegate<void(int32)> WithPayload = TDelegate<void(int32)>::CreateRaw(&Counter, &FCounter::Bump);
		WithPayload.Execute(4);
		EXPECT_EQ(Counter.Calls, 4);

		FOnBumpMulti Multi;
		const FDelegateHandle First = Multi.AddRaw(&Counter, &FCounter::Bump);
		int32 LambdaCalls = 0;
		FDelegateHandle Second;
		// Second is captured by reference because AddLambda returns the handle after the lambda is
		// made; a copy would hold the empty handle.
		Second = Multi.AddLambda([&LambdaCalls, &Multi, &Second](int32 Amount)
			{
				++LambdaCalls;
				Multi.Remove(Second);
			});
		EXPECT_TRUE(First.IsValid());
		EXPECT_NE(First, Second);
		Multi.Broadcast(1);
		Multi.Broadcast(1);
		// 4 from WithPayload plus 1 from each of two broadcasts.
		EXPECT_EQ(Counter.Calls, 6);
		EXPECT_EQ(LambdaCalls, 1);
		EXPECT_TRUE(Multi.Remove(First));
		EXPECT_FALSE(Multi.Remove(First));
		Multi.Broadcast(1);
		EXPECT_EQ(Counter.Calls, 6);
	}

	TEST(AttributeTest, ValueOrGetter)
	{
		TAttribute<int32> Unset;
		EXPECT_FALSE(Unset.IsSet());
		TAttribute<int32> Value(7);
		EXPECT_EQ(Value.Get(), 7);
		const TSharedRef<FCounter> Counter = MakeShared<FCounter>();
		TAttribute<int32> Bound = TAttribute<int32>::Create(TAttribute<int32>::FGetter::CreateSP(Counter, &FCounter::Get));
		// Set after binding, so reading 9 shows that Get() calls the getter each time.
		Counter->Calls = 9;
		EXPECT_EQ(Bound.Get(), 9);
	}
}
