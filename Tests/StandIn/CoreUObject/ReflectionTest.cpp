// Copyright Tarnel Demo Editor contributors.
#include "CoreUObjectTestSupport.h"
#include "Engine/SkeletalMesh.h"
#include "StandIn/Objects.h"
#include "UObject/UnrealType.h"
#include <cstddef>
#include <vector>

using namespace CoreUObjectTest;

namespace
{
	/** The C++ layout a structure of these fields must have. */
	struct FLayoutMirror
	{
		// A one-byte field ahead of a four-byte one forces padding: Count lands at offset 4, not
		// 1.
		bool bNative;
		int32 Count;
		// One byte stands for both FlagA and FlagB, which are packed as bits. It sits at offset 8,
		// and Weight follows at 12 after three bytes of padding.
		uint8 Flags;
		float Weight;
		TObjectPtr<UObject> Mesh;
		// A fixed-size array is one property with an ArrayDim of 3, not three properties.
		FName Tags[3];
		FWeakObjectPtr Owner;
		// A single byte at the end leaves padding behind it, so the end of the last field and the
		// size of the whole structure differ.
		bool bLast;
	};

	struct FBaseMirror
	{
		int32 A;
		// The fields end at byte 5, but alignment to 4 rounds the structure up to 8. The
		// inheritance test depends on that difference.
		bool B;
	};

	/** The names TFieldIterator<FieldType> visits. */
	template<typename FieldType>
	std::vector<std::string> VisitedNames(const UStruct* Struct, EFieldIteratorFlags::SuperClassFlags Super = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags Deprecated = EFieldIteratorFlags::IncludeDeprecated)
	{
		std::vector<std::string> Names;
		// Names are collected in the order of the visit, so callers can check order and filtering
		// with one comparison.
		for (TFieldIterator<FieldType> It(Struct, Super, Deprecated); It; ++It)
		{
			Names.push_back(StandIn::ToUtf8(It->GetName()));
		}
		return Names;
	}

	class ReflectionTest : public FContentFixture
	{
	};
}

TEST_F(ReflectionTest, StructureFieldsSitAtTheOffsetsOfTheEquivalentCppStruct)
{
	// clang-format off
	DefineOrFail({Type(TEXT("Layout"), TEXT(""), {
		Prop(TEXT("bNative"), EPropertyKind::Bool),
		Prop(TEXT("Count"), EPropertyKind::Int),
		Bitfield(TEXT("FlagA")),
		Bitfield(TEXT("FlagB")),
		Prop(TEXT("Weight"), EPropertyKind::Float),
		Prop(TEXT("Mesh"), EPropertyKind::Object, TEXT("SkeletalMesh")),
		Prop(TEXT("Tags"), EPropertyKind::Name, TEXT(""), 3),
		Prop(TEXT("Owner"), EPropertyKind::Weak),
		Prop(TEXT("bLast"), EPropertyKind::Bool)})}, {});
	// clang-format on
	const UScriptStruct* Struct = StandIn::FindStruct(TEXT("Layout"));
	ASSERT_NE(Struct, nullptr);

	struct FCase
	{
		const TCHAR* Name;
		SIZE_T Offset;
		int32 ArrayDim;
	};
	// The expected offsets come from the C++ compiler through offsetof, so they follow the
	// platform's pointer size and alignment instead of being fixed numbers. FlagA and FlagB share
	// one offset because both live in the Flags byte.
	const FCase Cases[] = {
		{TEXT("bNative"), offsetof(FLayoutMirror, bNative), 1},
		{TEXT("Count"), offsetof(FLayoutMirror, Count), 1},
		{TEXT("FlagA"), offsetof(FLayoutMirror, Flags), 1},
		{TEXT("FlagB"), offsetof(FLayoutMirror, Flags), 1},
		{TEXT("Weight"), offsetof(FLayoutMirror, Weight), 1},
		{TEXT("Mesh"), offsetof(FLayoutMirror, Mesh), 1},
		{TEXT("Tags"), offsetof(FLayoutMirror, Tags), 3},
		{TEXT("Owner"), offsetof(FLayoutMirror, Owner), 1},
		{TEXT("bLast"), offsetof(FLayoutMirror, bLast), 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(StandIn::ToUtf8(FString(Case.Name)));
		const FProperty* Property = Struct->FindPropertyByName(Case.Name);
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Property->GetOffset_ForInternal(), static_cast<int32>(Case.Offset));
		EXPECT_EQ(Property->ArrayDim, Case.ArrayDim);
	}
	// The properties size stops right after the last field, whereas the structure size below
	// includes the tail padding.
	EXPECT_EQ(Struct->GetPropertiesSize(), static_cast<int32>(offsetof(FLayoutMirror, bLast) + 1));
	EXPECT_EQ(Struct->GetStructureSize(), static_cast<int32>(sizeof(FLayoutMirror)));
	EXPECT_EQ(Struct->GetMinAlignment(), static_cast<int32>(alignof(FLayoutMirror)));
}

TEST_F(ReflectionTest, PackedBitfieldBooleansShareAByteAndReadThroughTheirMask)
{
	// clang-format off
	DefineOrFail({}, {Type(TEXT("BP_Flags_C"), TEXT("Object"), {
		Bitfield(TEXT("B0")), Bitfield(TEXT("B1")), Bitfield(TEXT("B2")), Bitfield(TEXT("B3")), Bitfield(TEXT("B4")),
		Bitfield(TEXT("B5")), Bitfield(TEXT("B6")), Bitfield(TEXT("B7")), Bitfield(TEXT("B8")),
		Prop(TEXT("Native"), EPropertyKind::Bool)})});
	// clang-format on
	UObject* Object = Make(TEXT("flags"), TEXT("BP_Flags_C"));
	ASSERT_NE(Object, nullptr);
	// Only one bit in each of the two flag bytes is set, so a write that touched a neighbouring
	// bit would show up in the memory check below.
	Set(Object, TEXT("B1"), FPropertyValue::MakeBool(true));
	Set(Object, TEXT("B8"), FPropertyValue::MakeBool(true));
	Set(Object, TEXT("Native"), FPropertyValue::MakeBool(true));

	const FBoolProperty* B0 = FindFProperty<FBoolProperty>(Object->GetClass(), TEXT("B0"));
	const FBoolProperty* B1 = FindFProperty<FBoolProperty>(Object->GetClass(), TEXT("B1"));
	const FBoolProperty* B8 = FindFProperty<FBoolProperty>(Object->GetClass(), TEXT("B8"));
	const FBoolProperty* Native = FindFProperty<FBoolProperty>(Object->GetClass(), TEXT("Native"));
	ASSERT_TRUE(B0 != nullptr && B1 != nullptr && B8 != nullptr && Native != nullptr);

	// Eight bits fill the first byte; the ninth starts the next one.
	EXPECT_EQ(B0->GetOffset_ForInternal(), B1->GetOffset_ForInternal());
	// B0 to B7 use up the eight bits of one byte, so B8 opens a second one. Native does not join
	// the seven bits left there; it takes a whole byte of its own.
	EXPECT_EQ(B8->GetOffset_ForInternal(), B0->GetOffset_ForInternal() + 1);
	EXPECT_EQ(Native->GetOffset_ForInternal(), B8->GetOffset_ForInternal() + 1);
	EXPECT_FALSE(B0->IsNativeBool());
	EXPECT_TRUE(Native->IsNativeBool());

	// B0 and B1 read the same byte, which holds 0b10. B0 must still be false, so the read has to
	// apply the mask and not merely test the byte for being non-zero.
	EXPECT_FALSE(B0->GetPropertyValue_InContainer(Object));
	EXPECT_TRUE(B1->GetPropertyValue_InContainer(Object));
	// GetPropertyValue takes the address of the value itself, while the InContainer form takes the
	// object and adds the offset. This line does that step by hand, and both routes must agree.
	EXPECT_TRUE(B8->GetPropertyValue(B8->ContainerPtrToValuePtr<void>(Object)));
	// The bytes start at the object's own address and run for the class's properties size, so a
	// property's offset is directly its index here.
	const TArray<uint8> Memory = StandIn::ReadObjectMemory(Object);
	ASSERT_EQ(Memory.Num(), Object->GetClass()->GetPropertiesSize());
	// The whole byte is compared, which also proves that the other bits stayed zero. B1 is the
	// second bit, giving 0b10; B8 is the first bit of the next byte, giving 0b1.
	EXPECT_EQ(Memory[B0->GetOffset_ForInternal()], 0b10);
	EXPECT_EQ(Memory[B8->GetOffset_ForInternal()], 0b1);
	// A native bool holds 1, as C++ writes true.
	EXPECT_EQ(Memory[Native->GetOffset_ForInternal()], 1);
}

TEST_F(ReflectionTest, OwnFieldsComeFirstWhenIteratedButAfterTheSuperInMemory)
{
	// Two chains are defined, one of structures and one of classes, because their supers differ:
	// Base has no native part, while BP_Base_C sits on top of the native UObject.
	DefineOrFail({Type(TEXT("Base"), TEXT(""), {Prop(TEXT("A"), EPropertyKind::Int), Prop(TEXT("B"), EPropertyKind::Bool)}),
					 Type(TEXT("Derived"), TEXT("Base"), {Prop(TEXT("C"), EPropertyKind::Float)})},
		{Type(TEXT("BP_Base_C"), TEXT("Object"), {Prop(TEXT("Label"), EPropertyKind::String)}),
			Type(TEXT("BP_Derived_C"), TEXT("BP_Base_C"), {Prop(TEXT("Count"), EPropertyKind::Int)})});
	const UScriptStruct* Derived = StandIn::FindStruct(TEXT("Derived"));
	const UClass* DerivedClass = StandIn::FindClass(TEXT("BP_Derived_C"));
	ASSERT_TRUE(Derived != nullptr && DerivedClass != nullptr);

	// Iteration starts with the structure's own fields and then climbs to its super, so C comes
	// before A and B although it lies after them in memory.
	EXPECT_EQ(VisitedNames<FProperty>(Derived), (std::vector<std::string>{"C", "A", "B"}));
	EXPECT_EQ(VisitedNames<FProperty>(Derived, EFieldIteratorFlags::ExcludeSuper), (std::vector<std::string>{"C"}));
	// C starts after the padded size of Base, at 8. The free bytes from 5 to 7 behind B are not
	// reused, although C would not fit there anyway.
	EXPECT_EQ(Derived->FindPropertyByName(TEXT("C"))->GetOffset_ForInternal(), static_cast<int32>(sizeof(FBaseMirror)));

	EXPECT_EQ(VisitedNames<FProperty>(DerivedClass), (std::vector<std::string>{"Count", "Label"}));
	const FProperty* Label = DerivedClass->FindPropertyByName(TEXT("Label"));
	const FProperty* Count = DerivedClass->FindPropertyByName(TEXT("Count"));
	ASSERT_TRUE(Label != nullptr && Count != nullptr);
	// Run-time properties follow the native part of the object.
	EXPECT_GE(Label->GetOffset_ForInternal(), static_cast<int32>(sizeof(UObject)));
	EXPECT_EQ(Label->GetOffset_ForInternal() % static_cast<int32>(alignof(FString)), 0);
	// The derived class's property may not overlap the super's, so it has to start at or after the
	// end of Label.
	EXPECT_GE(Count->GetOffset_ForInternal(), Label->GetOffset_ForInternal() + Label->GetSize());
	EXPECT_TRUE(DerivedClass->IsChildOf(StandIn::FindClass(TEXT("BP_Base_C"))));
	// The native class is found by climbing past every class defined at run time: BP_Derived_C,
	// then BP_Base_C, then UObject.
	EXPECT_EQ(DerivedClass->GetNativeClass(), UObject::StaticClass());
}

TEST_F(ReflectionTest, RunTimePropertiesAreConstructedAndDestroyedWithTheirObject)
{
	// The string sits inside a structure that is itself a two-element array, so construction and
	// destruction must reach into each element and not just the top-level properties.
	DefineOrFail({Type(TEXT("Inner"), TEXT(""), {Prop(TEXT("Text"), EPropertyKind::String)})},
		// clang-format off
		{Type(TEXT("BP_Strings_C"), TEXT("Object"), {
			Prop(TEXT("Label"), EPropertyKind::String),
			Prop(TEXT("Nested"), EPropertyKind::Struct, TEXT("Inner"), 2),
			Prop(TEXT("Title"), EPropertyKind::Text),
			Prop(TEXT("Meshes"), EPropertyKind::Array, TEXT("SkeletalMesh"))})});
	// clang-format on
	UObject* Object = Make(TEXT("strings"), TEXT("BP_Strings_C"));
	ASSERT_NE(Object, nullptr);
	// A short text might need no allocation of its own, and a string that was never destroyed
	// would then leave no trace.
	const FString Long(TEXT("a text long enough to live outside the string object itself"));
	Set(Object, TEXT("Label"), FPropertyValue::MakeText(Long));
	// The first element is given no fields and keeps its constructed empty string; the second gets
	// the long text. Different contents show whether the two elements are really separate.
	Set(Object, TEXT("Nested"), FPropertyValue::MakeList({FPropertyValue::MakeStruct({}), FPropertyValue::MakeStruct({{FName(TEXT("Text")), FPropertyValue::MakeText(Long)}})}));
	Set(Object, TEXT("Title"), FPropertyValue::MakeText(Long));

	const FStrProperty* Label = FindFProperty<FStrProperty>(Object->GetClass(), TEXT("Label"));
	ASSERT_NE(Label, nullptr);
	EXPECT_EQ(Label->GetPropertyValue_InContainer(Object), Long);
	const FStructProperty* Nested = FindFProperty<FStructProperty>(Object->GetClass(), TEXT("Nested"));
	ASSERT_NE(Nested, nullptr);
	// Text's offset counts from the start of Inner, not of the object. The reads below therefore
	// pass the address of a Nested element as the container.
	const FStrProperty* Text = FindFProperty<FStrProperty>(Nested->Struct, TEXT("Text"));
	ASSERT_NE(Text, nullptr);
	EXPECT_EQ(Text->GetPropertyValue_InContainer(Nested->ContainerPtrToValuePtr<void>(Object, 0)), FString());
	// Index 1 steps over one whole Inner, so a wrong element size would read from the wrong place.
	EXPECT_EQ(Text->GetPropertyValue_InContainer(Nested->ContainerPtrToValuePtr<void>(Object, 1)), Long);
	// The object's name is stored apart from the run-time values, and the writes above must not
	// have disturbed it.
	EXPECT_EQ(Object->GetName(), FString(TEXT("strings")));

	// The sanitizer build reports any string that is not destroyed or destroyed twice.
	EXPECT_TRUE(StandIn::DestroyObject(Object));
}

TEST_F(ReflectionTest, FieldIteratorFiltersByKindAndCastFieldFollowsTheFamily)
{
	// clang-format off
	DefineOrFail({Type(TEXT("Pair"), TEXT(""), {Prop(TEXT("X"), EPropertyKind::Int)})}, {Type(TEXT("BP_Kinds_C"), TEXT("Object"), {
		Prop(TEXT("object"), EPropertyKind::Object, TEXT("SkeletalMesh")),
		Prop(TEXT("weak"), EPropertyKind::Weak),
		Prop(TEXT("lazy"), EPropertyKind::Lazy),
		Prop(TEXT("soft"), EPropertyKind::Soft, TEXT("SkeletalMesh")),
		Prop(TEXT("class"), EPropertyKind::Class),
		Prop(TEXT("softclass"), EPropertyKind::SoftClass),
		Prop(TEXT("string"), EPropertyKind::String),
		Prop(TEXT("name"), EPropertyKind::Name),
		Prop(TEXT("text"), EPropertyKind::Text),
		Prop(TEXT("bool"), EPropertyKind::Bool),
		Prop(TEXT("int"), EPropertyKind::Int),
		Prop(TEXT("float"), EPropertyKind::Float),
		Prop(TEXT("struct"), EPropertyKind::Struct, TEXT("Pair")),
		Prop(TEXT("array"), EPropertyKind::Array),
		Prop(TEXT("set"), EPropertyKind::Set),
		Prop(TEXT("map"), EPropertyKind::Map),
		Prop(TEXT("interface"), EPropertyKind::Interface)})});
	// clang-format on
	const UClass* Class = StandIn::FindClass(TEXT("BP_Kinds_C"));
	ASSERT_NE(Class, nullptr);

	// The base kind takes in hard, weak, lazy and soft references together, in the order they were
	// declared. Interface, array, set and map are not part of the family.
	EXPECT_EQ(VisitedNames<FObjectPropertyBase>(Class), (std::vector<std::string>{"object", "weak", "lazy", "soft", "class", "softclass"}));
	// A class property is also an object property, and likewise a soft class property is a soft
	// object property, so asking for the parent kind returns both.
	EXPECT_EQ(VisitedNames<FObjectProperty>(Class), (std::vector<std::string>{"object", "class"}));
	EXPECT_EQ(VisitedNames<FSoftObjectProperty>(Class), (std::vector<std::string>{"soft", "softclass"}));
	EXPECT_EQ(VisitedNames<FNumericProperty>(Class), (std::vector<std::string>{"int", "float"}));
	// Seventeen is the number of properties declared on the class. X inside Pair is not counted,
	// because the iteration does not descend into structure members.
	EXPECT_EQ(VisitedNames<FProperty>(Class).size(), 17u);

	struct FCase
	{
		const TCHAR* Name;
		bool bObjectBase;
		bool bSoft;
		const TCHAR* FieldClass;
	};
	const FCase Cases[] = {
		{TEXT("object"), true, false, TEXT("ObjectProperty")},
		{TEXT("weak"), true, false, TEXT("WeakObjectProperty")},
		{TEXT("lazy"), true, false, TEXT("LazyObjectProperty")},
		{TEXT("soft"), true, true, TEXT("SoftObjectProperty")},
		{TEXT("class"), true, false, TEXT("ClassProperty")},
		{TEXT("softclass"), true, true, TEXT("SoftClassProperty")},
		{TEXT("string"), false, false, TEXT("StrProperty")},
		{TEXT("struct"), false, false, TEXT("StructProperty")},
		{TEXT("array"), false, false, TEXT("ArrayProperty")},
		{TEXT("interface"), false, false, TEXT("InterfaceProperty")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(StandIn::ToUtf8(FString(Case.Name)));
		FProperty* Property = Class->FindPropertyByName(Case.Name);
		ASSERT_NE(Property, nullptr);
		// The const pointer is there to exercise CastField on const input as well; both forms must
		// give the same answer.
		const FProperty* ConstProperty = Property;
		EXPECT_EQ(CastField<FObjectPropertyBase>(Property) != nullptr, Case.bObjectBase);
		EXPECT_EQ(CastField<FObjectPropertyBase>(ConstProperty) != nullptr, Case.bObjectBase);
		EXPECT_EQ(CastField<FSoftObjectProperty>(Property) != nullptr, Case.bSoft);
		// The field class is the exact kind, whereas CastField accepts parent kinds too. For
		// softclass the cast to FSoftObjectProperty succeeds, yet the name here is
		// SoftClassProperty.
		EXPECT_EQ(Property->GetClass()->GetName(), FString(Case.FieldClass));
	}
	const FObjectPropertyBase* Object = FindFProperty<FObjectPropertyBase>(Class, TEXT("object"));
	ASSERT_NE(Object, nullptr);
	// The class named in the description becomes the property's PropertyClass, resolved to the
	// native class object.
	EXPECT_EQ(Object->PropertyClass, USkeletalMesh::StaticClass());
}

TEST_F(ReflectionTest, AuthoredNamesDeprecationAndKindFilteredLookup)
{
	// A property can carry two names: a unique internal one, Mesh_3_9F2C, and the one shown to the
	// person who made it, Mesh. The test keeps both and checks which calls use which.
	FPropertyDescription Mesh = Prop(TEXT("Mesh_3_9F2C"), EPropertyKind::Object, TEXT("SkeletalMesh"));
	Mesh.AuthoredName = TEXT("Mesh");
	FPropertyDescription Old = Prop(TEXT("Old"), EPropertyKind::String);
	// Old is deprecated and has no authored name, so it serves both the iterator's filter and the
	// fallback from authored to internal name.
	Old.bDeprecated = true;
	FPropertyDescription Slot = Prop(TEXT("Slot_2"), EPropertyKind::Name);
	Slot.AuthoredName = TEXT("Slot");
	DefineOrFail({Type(TEXT("GloveRow"), TEXT(""), {Mesh, Old})}, {Type(TEXT("BP_Entry_C"), TEXT("Object"), {Slot})});
	const UScriptStruct* Row = StandIn::FindStruct(TEXT("GloveRow"));
	const UClass* Entry = StandIn::FindClass(TEXT("BP_Entry_C"));
	ASSERT_TRUE(Row != nullptr && Entry != nullptr);

	const FProperty* MeshProperty = Row->FindPropertyByName(TEXT("Mesh_3_9F2C"));
	ASSERT_NE(MeshProperty, nullptr);
	EXPECT_EQ(MeshProperty->GetName(), FString(TEXT("Mesh_3_9F2C")));
	EXPECT_EQ(MeshProperty->GetAuthoredName(), FString(TEXT("Mesh")));
	// Without an authored name of its own, a property gives its internal name.
	EXPECT_EQ(Row->FindPropertyByName(TEXT("Old"))->GetAuthoredName(), FString(TEXT("Old")));
	EXPECT_EQ(Entry->FindPropertyByName(TEXT("Slot_2"))->GetAuthoredName(), FString(TEXT("Slot")));
	// Lookup goes by internal name only. Code that knows just the authored name has to iterate and
	// compare GetAuthoredName.
	EXPECT_EQ(Row->FindPropertyByName(TEXT("Mesh")), nullptr);

	EXPECT_EQ(VisitedNames<FProperty>(Row), (std::vector<std::string>{"Mesh_3_9F2C", "Old"}));
	// Deprecated fields are visited by default and left out only on request.
	EXPECT_EQ(VisitedNames<FProperty>(Row, EFieldIteratorFlags::IncludeSuper, EFieldIteratorFlags::ExcludeDeprecated), (std::vector<std::string>{"Mesh_3_9F2C"}));

	// Names compare without regard to letter case, numeric suffix included; the kind must match.
	EXPECT_NE(FindFProperty<FNameProperty>(Entry, FName(TEXT("slot_2"))), nullptr);
	// Slot_3 and Slot_2 have the same base text, so this fails if the numeric suffix is ignored.
	EXPECT_EQ(FindFProperty<FNameProperty>(Entry, FName(TEXT("Slot_3"))), nullptr);
	// The name exists but belongs to a name property; asking for a string property must give null
	// and not a wrongly typed pointer. The last line asks for FProperty, which any kind satisfies.
	EXPECT_EQ(FindFProperty<FStrProperty>(Entry, FName(TEXT("Slot_2"))), nullptr);
	EXPECT_EQ(FindFProperty<FNameProperty>(Entry, FName()), nullptr);
	EXPECT_NE(FindFProperty<FProperty>(Entry, FName(TEXT("Slot_2"))), nullptr);
}

TEST_F(ReflectionTest, BadDescriptionsAreRefusedWithAMessageAndLeaveNothingDefined)
{
	// An int marked as a bitfield contradicts itself, so it is put together here for the case
	// below.
	FPropertyDescription BitfieldInt = Prop(TEXT("Count"), EPropertyKind::Int);
	BitfieldInt.bBitfield = true;
	struct FCase
	{
		const char* Case;
		TArray<FTypeDescription> Structs;
		TArray<FTypeDescription> Classes;
		// Only a part of the message, searched for inside the full text, so the rest of the
		// wording can change without breaking the case.
		const char* Message;
	};
	// Structures and classes share one set of names, which is why 'Twice' clashes across the two
	// lists. X and x count as the same property because names ignore letter case. S1 and S2 name
	// each other as super, so following supers from either one comes back to the start.
	const FCase Cases[] = {
		{"unknown super class", {}, {Type(TEXT("BP_A_C"), TEXT("NoSuchClass"), {})}, "unknown super class 'NoSuchClass'"},
		{"unknown property class", {}, {Type(TEXT("BP_A_C"), TEXT("Object"), {Prop(TEXT("M"), EPropertyKind::Object, TEXT("Nope"))})}, "unknown class 'Nope'"},
		{"unknown structure", {}, {Type(TEXT("BP_A_C"), TEXT("Object"), {Prop(TEXT("S"), EPropertyKind::Struct, TEXT("Nope"))})}, "unknown structure 'Nope'"},
		{"property twice", {}, {Type(TEXT("BP_A_C"), TEXT("Object"), {Prop(TEXT("X"), EPropertyKind::Int), Prop(TEXT("x"), EPropertyKind::Float)})}, "defined twice"},
		{"type twice", {Type(TEXT("Twice"), TEXT(""), {})}, {Type(TEXT("Twice"), TEXT("Object"), {})}, "type 'Twice' is already defined"},
		{"engine class name", {}, {Type(TEXT("SkeletalMesh"), TEXT("Object"), {})}, "already defined"},
		{"super cycle", {Type(TEXT("S1"), TEXT("S2"), {}), Type(TEXT("S2"), TEXT("S1"), {})}, {}, "derives from itself"},
		{"contains itself", {Type(TEXT("S1"), TEXT(""), {Prop(TEXT("Me"), EPropertyKind::Struct, TEXT("S1"))})}, {}, "contains itself"},
		{"bitfield int", {}, {Type(TEXT("BP_A_C"), TEXT("Object"), {BitfieldInt})}, "only a single bool can be a bitfield"},
		{"dim zero", {}, {Type(TEXT("BP_A_C"), TEXT("Object"), {Prop(TEXT("X"), EPropertyKind::Int, TEXT(""), 0)})}, "dim 0 is out of range"},
		{"class on a string", {}, {Type(TEXT("BP_A_C"), TEXT("Object"), {Prop(TEXT("X"), EPropertyKind::String, TEXT("Object"))})}, "take a class"},
		{"class on a map", {}, {Type(TEXT("BP_A_C"), TEXT("Object"), {Prop(TEXT("X"), EPropertyKind::Map, TEXT("SkeletalMesh"))})}, "only object references, arrays and sets take a class"},
		{"class on an interface", {}, {Type(TEXT("BP_A_C"), TEXT("Object"), {Prop(TEXT("X"), EPropertyKind::Interface, TEXT("SkeletalMesh"))})}, "take a class"},
		{"hides a super property", {}, {Type(TEXT("BP_A_C"), TEXT("Object"), {Prop(TEXT("X"), EPropertyKind::Int)}), Type(TEXT("BP_B_C"), TEXT("BP_A_C"), {Prop(TEXT("X"), EPropertyKind::Int)})}, "its super already has a property of that name"},
	};
	// The transient package is made on first use and lives on; make it now so it is not counted below.
	GetTransientPackage();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		// Counted afresh for each case, so an object left behind is blamed on the description that
		// caused it.
		const int32 ObjectsBefore = StandIn::GetLiveObjects().Num();
		FString Error;
		EXPECT_FALSE(StandIn::DefineTypes(Case.Structs, Case.Classes, Error));
		EXPECT_NE(StandIn::ToUtf8(Error).find(Case.Message), std::string::npos) << StandIn::ToUtf8(Error);
		// Types are objects too, so an unchanged count shows that a refusal removed whatever had
		// been built before the fault was found.
		EXPECT_EQ(StandIn::GetLiveObjects().Num(), ObjectsBefore);
		// In the last case BP_A_C is valid by itself and only BP_B_C is at fault. It must still be
		// missing, since a call defines all of its types or none.
		EXPECT_EQ(StandIn::FindClass(TEXT("BP_A_C")), nullptr);
	}
}

TEST_F(ReflectionTest, ValuesThatDoNotFitTheirPropertyAreRefused)
{
	// clang-format off
	DefineOrFail({Type(TEXT("Pair"), TEXT(""), {Prop(TEXT("A"), EPropertyKind::Object, TEXT("SkeletalMesh"))})}, {Type(TEXT("BP_Values_C"), TEXT("Object"), {
		Prop(TEXT("Label"), EPropertyKind::String),
		Prop(TEXT("Flag"), EPropertyKind::Bool),
		Prop(TEXT("Count"), EPropertyKind::Int),
		Prop(TEXT("Mesh"), EPropertyKind::Object, TEXT("SkeletalMesh")),
		Prop(TEXT("Soft"), EPropertyKind::Soft),
		Prop(TEXT("Fixed"), EPropertyKind::Int, TEXT(""), 2),
		Prop(TEXT("Parts"), EPropertyKind::Struct, TEXT("Pair")),
		Prop(TEXT("Lookup"), EPropertyKind::Map)})});
	// clang-format on
	UObject* Object = Make(TEXT("values"), TEXT("BP_Values_C"));
	// A plain Object, made so that the reference to 'other' resolves and the Mesh case reaches the
	// class check instead of stopping at a missing object.
	Make(TEXT("other"), TEXT("Object"));
	ASSERT_NE(Object, nullptr);
	struct FCase
	{
		const TCHAR* Property;
		FPropertyValue Value;
		const char* Message;
	};
	// Each value breaks one rule. For Count, 1.5 is not whole, while 3e9 is whole but above the
	// 32-bit limit of 2147483647. For Mesh, /Game/Missing.Missing is a well-formed path with no
	// asset behind it, while /Game/Bad.Path is turned down as a path. Lookup is a map and refuses
	// even an empty value.
	const FCase Cases[] = {
		{TEXT("Missing"), FPropertyValue::MakeText(TEXT("x")), "class 'BP_Values_C' has no property 'Missing'"},
		{TEXT("Label"), FPropertyValue::MakeBool(true), "takes a text"},
		{TEXT("Flag"), FPropertyValue::MakeText(TEXT("yes")), "takes true or false"},
		{TEXT("Count"), FPropertyValue::MakeNumber(1.5), "whole number"},
		{TEXT("Count"), FPropertyValue::MakeNumber(3e9), "fits 32 bits"},
		{TEXT("Mesh"), FPropertyValue::MakeRef(TEXT("nobody")), "no object 'nobody'"},
		{TEXT("Mesh"), FPropertyValue::MakeRef(TEXT("other")), "takes a SkeletalMesh; 'other' is of class Object"},
		{TEXT("Mesh"), FPropertyValue::MakeRef(TEXT("/Game/Missing.Missing")), "no asset '/Game/Missing.Missing'"},
		{TEXT("Mesh"), FPropertyValue::MakeRef(TEXT("/Game/Bad.Path")), "not an object path"},
		{TEXT("Soft"), FPropertyValue::MakeRef(TEXT("other")), "takes an object path"},
		{TEXT("Fixed"), FPropertyValue::MakeList({FPropertyValue::MakeNumber(1), FPropertyValue::MakeNumber(2), FPropertyValue::MakeNumber(3)}), "holds 2 elements; the list has 3"},
		{TEXT("Parts"), FPropertyValue::MakeStruct({{FName(TEXT("B")), FPropertyValue()}}), "structure 'Pair' has no field 'B'"},
		{TEXT("Lookup"), FPropertyValue(), "takes no value"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(StandIn::ToUtf8(FString(Case.Property)));
		FString Error;
		// A refusal is reported by the return value and by Error; both are checked, so a silent
		// failure does not pass.
		EXPECT_FALSE(StandIn::SetPropertyValue(Object, FName(Case.Property), Case.Value, Error));
		EXPECT_NE(StandIn::ToUtf8(Error).find(Case.Message), std::string::npos) << StandIn::ToUtf8(Error);
	}
	// A missing asset behind a soft reference is allowed: it is a reference to a missing asset.
	FString Error;
	// The same path was refused for Mesh above. A hard reference needs the object itself, while a
	// soft one only stores where it would be.
	EXPECT_TRUE(StandIn::SetPropertyValue(Object, FName(TEXT("Soft")), FPropertyValue::MakeRef(TEXT("/Game/Missing.Missing")), Error));
}
