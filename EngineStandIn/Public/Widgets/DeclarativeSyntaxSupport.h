// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"
#include <tuple>

/**
 * Slate's declarative syntax.
 *
 *	SNew(SMyWidget, RequiredArg).Foo(3).Visibility(EVisibility::Collapsed)[ SNew(STextBlock) ]
 *	SAssignNew(MyPointer, SMyWidget, RequiredArg) + SMyWidget::Slot()[ ... ]
 *
 * SNew allocates the widget, records its type, applies the named arguments every widget has
 * (FSlateBaseNamedArgs) and calls WidgetType::Construct(const FArguments&, RequiredArgs...).
 * A widget declares its arguments between SLATE_BEGIN_ARGS and SLATE_END_ARGS.
 */

/** The named arguments that every widget has. */
struct FSlateBaseNamedArgs
{
	/** The text of the widget's tooltip. */
	TAttribute<FText> _ToolTipText;
	/** Visible by default. */
	TAttribute<EVisibility> _Visibility = EVisibility::Visible;
	/** A name to find the widget by. */
	FName _Tag;
};

/**
 * Setters for the attribute AttrName of type AttrType: a value or attribute, a lambda
 * (AttrName_Lambda), or a const getter of an object, held weakly for a shared pointer or for
 * `this` of a widget (AttrName(this, &S::Get)).
 */
#define SLATE_PRIVATE_ATTRIBUTE_FUNCTION(AttrType, AttrName) \
	WidgetArgsType& AttrName(TAttribute<AttrType> InAttribute) \
	{ \
		_##AttrName = MoveTemp(InAttribute); \
		return this->Me(); \
	} \
	template<typename FunctorType> \
	WidgetArgsType& AttrName##_Lambda(FunctorType&& InFunctor) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateLambda(Forward<FunctorType>(InFunctor))); \
		return this->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& AttrName(TSharedRef<UserClass> InUserObjectRef, typename TAttribute<AttrType>::FGetter::template TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateSP(InUserObjectRef, InFunc, Vars...)); \
		return this->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& AttrName(const UserClass* InUserObject, typename TAttribute<AttrType>::FGetter::template TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateSP(InUserObject, InFunc, Vars...)); \
		return this->Me(); \
	}

/** The base of every widget's FArguments: the arguments every widget has, returning the widget's own FArguments. */
template<typename InWidgetType>
struct TSlateBaseNamedArgs : public FSlateBaseNamedArgs
{
	typedef InWidgetType WidgetType;
	typedef typename WidgetType::FArguments WidgetArgsType;

	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(FText, ToolTipText)
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(EVisibility, Visibility)

	WidgetArgsType& Tag(const FName InTag)
	{
		_Tag = InTag;
		return Me();
	}

	WidgetArgsType& Me()
	{
		return *static_cast<WidgetArgsType*>(this);
	}
};

/** Opens a widget's argument list; follow it with the FArguments constructor's initialisers and body. */
#define SLATE_BEGIN_ARGS(InWidgetType) \
public: \
	struct FArguments : public TSlateBaseNamedArgs<InWidgetType> \
	{ \
		typedef FArguments WidgetArgsType; \
		FORCENOINLINE FArguments()

/** Closes a widget's argument list. */
#define SLATE_END_ARGS() \
	} \
	;

/** An attribute argument: a value, or a getter evaluated whenever the widget reads it. */
#define SLATE_ATTRIBUTE(AttrType, AttrName) \
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(AttrType, AttrName) \
	TAttribute<AttrType> _##AttrName;

/** A plain argument, copied into the arguments. */
#define SLATE_ARGUMENT(ArgType, ArgName) \
	WidgetArgsType& ArgName(ArgType InArg) \
	{ \
		_##ArgName = InArg; \
		return this->Me(); \
	} \
	ArgType _##ArgName;

/**
 * An event argument of delegate type DelegateName: a delegate, a lambda (EventName_Lambda), or a
 * method of an object held weakly through a shared pointer or through `this` of a widget
 * (EventName(this, &S::OnFoo), the usual form, which never keeps the widget alive and calls
 * nothing once it is gone).
 */
#define SLATE_EVENT(DelegateName, EventName) \
	WidgetArgsType& EventName(const DelegateName& InDelegate) \
	{ \
		_##EventName = InDelegate; \
		return this->Me(); \
	} \
	template<typename FunctorType> \
	WidgetArgsType& EventName##_Lambda(FunctorType&& InFunctor) \
	{ \
		_##EventName = DelegateName::CreateLambda(Forward<FunctorType>(InFunctor)); \
		return this->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& EventName(TSharedRef<UserClass> InUserObjectRef, typename DelegateName::template TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObjectRef, InFunc, Vars...); \
		return this->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& EventName(TSharedRef<UserClass> InUserObjectRef, typename DelegateName::template TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObjectRef, InFunc, Vars...); \
		return this->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& EventName(UserClass* InUserObject, typename DelegateName::template TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObject, InFunc, Vars...); \
		return this->Me(); \
	} \
	template<class UserClass, typename... VarTypes> \
	WidgetArgsType& EventName(const UserClass* InUserObject, typename DelegateName::template TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObject, InFunc, Vars...); \
		return this->Me(); \
	} \
	DelegateName _##EventName;

/** A widget argument that is never null: SNullWidget::NullWidget until content is given. */
struct FAlwaysValidWidget
{
	FAlwaysValidWidget()
		: Widget(SNullWidget::NullWidget)
	{
	}

	TSharedRef<SWidget> Widget;
};

/** What a named slot argument returns: SlotName()[ Content ] puts Content into it. */
template<class DeclarationType>
struct NamedSlotProperty
{
	NamedSlotProperty(DeclarationType& InOwnerDeclaration, FAlwaysValidWidget& InSlotContent)
		: OwnerDeclaration(InOwnerDeclaration), SlotContent(InSlotContent)
	{
	}

	DeclarationType& operator[](const TSharedRef<SWidget>& InChild)
	{
		SlotContent.Widget = InChild;
		return OwnerDeclaration;
	}

	DeclarationType& OwnerDeclaration;
	FAlwaysValidWidget& SlotContent;
};

/** A named content argument: .SlotName()[ Content ]. */
#define SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	NamedSlotProperty<DeclarationType> SlotName() \
	{ \
		return NamedSlotProperty<DeclarationType>(*this, _##SlotName); \
	} \
	FAlwaysValidWidget _##SlotName;

/** The content argument given with [ ] directly on the arguments; also reachable by name. */
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName) \
	SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild) \
	{ \
		_##SlotName.Widget = InChild; \
		return static_cast<DeclarationType&>(*this); \
	}

/** The slots of a panel, added with + SlotType's arguments (SPanel::Slot()...). */
#define SLATE_SLOT_ARGUMENT(SlotType, SlotName) \
	TArray<typename SlotType::FSlotArguments> _##SlotName; \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments& SlotToAdd) \
	{ \
		_##SlotName.Add(SlotToAdd); \
		return this->Me(); \
	} \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments&& SlotToAdd) \
	{ \
		_##SlotName.Add(MoveTemp(SlotToAdd)); \
		return this->Me(); \
	}

namespace RequiredArgs
{
	/** The required construction arguments given to SNew, passed on to Construct after FArguments. */
	template<typename... ArgTypes>
	struct TRequiredArgs
	{
		std::tuple<ArgTypes&&...> Args;

		template<class WidgetType>
		void CallConstruct(const TSharedRef<WidgetType>& OnWidget, const typename WidgetType::FArguments& WithNamedArgs)
		{
			std::apply([&OnWidget, &WithNamedArgs](auto&&... InArgs)
				{
					OnWidget->Construct(WithNamedArgs, Forward<decltype(InArgs)>(InArgs)...);
				},
				MoveTemp(Args));
		}
	};

	template<typename... ArgTypes>
	TRequiredArgs<ArgTypes...> MakeRequiredArgs(ArgTypes&&... InArgs)
	{
		return TRequiredArgs<ArgTypes...>{std::forward_as_tuple(Forward<ArgTypes>(InArgs)...)};
	}
}

/** A widget on its way through SNew: allocated and typed, constructed by operator<<= with its arguments. */
template<class WidgetType, typename RequiredArgsPayloadType>
struct TSlateDecl
{
	TSlateDecl(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, RequiredArgsPayloadType&& InRequiredArgs)
		: _Widget(MakeShared<WidgetType>()), _RequiredArgs(InRequiredArgs)
	{
		_Widget->SetDebugInfo(InType, InFile, OnLine, sizeof(WidgetType));
	}

	/** Stores the widget in OutVarToInit before it is constructed (SAssignNew). */
	template<class ExposeAsWidgetType>
	TSlateDecl&& Expose(TSharedPtr<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = _Widget;
		return MoveTemp(*this);
	}

	template<class ExposeAsWidgetType>
	TSlateDecl&& Expose(TSharedRef<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = _Widget;
		return MoveTemp(*this);
	}

	template<class ExposeAsWidgetType>
	TSlateDecl&& Expose(TWeakPtr<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = _Widget;
		return MoveTemp(*this);
	}

	/** Applies the named arguments and calls Construct; gives the finished widget. */
	TSharedRef<WidgetType> operator<<=(const typename WidgetType::FArguments& InArgs) &&
	{
		_Widget->SWidgetConstruct(InArgs);
		_RequiredArgs.CallConstruct(_Widget, InArgs);
		return _Widget;
	}

	const TSharedRef<WidgetType> _Widget;
	RequiredArgsPayloadType& _RequiredArgs;
};

template<typename WidgetType, typename RequiredArgsPayloadType>
TSlateDecl<WidgetType, RequiredArgsPayloadType> MakeTDecl(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, RequiredArgsPayloadType&& InRequiredArgs)
{
	return TSlateDecl<WidgetType, RequiredArgsPayloadType>(InType, InFile, OnLine, Forward<RequiredArgsPayloadType>(InRequiredArgs));
}

/** Makes a widget: SNew(WidgetType, RequiredArgs...).NamedArg(...)[ Content ]. */
#define SNew(WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)) <<= typename WidgetType::FArguments()

/** Makes a widget as SNew does and also stores it in ExposeAs (a shared, shared-ref or weak pointer) before it is constructed. */
#define SAssignNew(ExposeAs, WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)).Expose(ExposeAs) <<= typename WidgetType::FArguments()
