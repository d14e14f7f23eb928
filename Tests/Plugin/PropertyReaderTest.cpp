// Copyright Tarnel Demo Editor contributors.
#include "ModuleTestSupport.h"
#include "TarnelDemoEditorModule.h"

#include "StandIn/Content.h"
#include "UObject/Class.h"

namespace
{
	using namespace ModuleTest;

	/** A demo object with one property of each kind the readers meet, some inherited from its Blueprint parent. */
	class FPropertyReaderTest : public FContentTest
	{
	protected:
		// Builds in order of dependency: the meshes, the two types, the id of the class, then the
		// object whose values refer to all of these.
		void SetUp() override
		{
			FContentTest::SetUp();
			AddMesh(TEXT("SK_Held"));
			// Only the soft property SoftOnDisk refers to this mesh, so a test can tell whether
			// reading that property brought it into memory.
			AddMesh(TEXT("SK_OnDisk"));

			// The two packed flags stand side by side and get opposite values. A reader that
			// tested their whole shared byte would find it non-zero because of bPackedOn, and
			// would report bPackedOff as true.
			FPropertyDescription PackedOff = Property(TEXT("bPackedOff"), EPropertyKind::Bool);
			PackedOff.bBitfield = true;
			FPropertyDescription PackedOn = Property(TEXT("bPackedOn"), EPropertyKind::Bool);
			PackedOn.bBitfield = true;
			FPropertyDescription OldLabel = Property(TEXT("OldLabel"), EPropertyKind::String);
			// Being deprecated must not hide a property: the string reader is still expected to
			// return "Old" for it.
			OldLabel.bDeprecated = true;
			FPropertyDescription Labels = Property(TEXT("Labels"), EPropertyKind::String);
			// Three elements, of which the object below fills two. The string reader is expected
			// to give element 0, "First".
			Labels.ArrayDim = 3;
			StandIn::FTypeDescription Base;
			Base.Name = FName(TEXT("BP_ProbeBase_C"));
			// One property for each of the three readers, so that each has an inherited name to
			// find through BP_Probe_C.
			Base.Properties = {
				Property(TEXT("BaseLabel"), EPropertyKind::String),
				Property(TEXT("BaseTarget"), EPropertyKind::Object),
				Property(TEXT("bBaseOn"), EPropertyKind::Bool),
			};
			StandIn::FTypeDescription Derived;
			Derived.Name = FName(TEXT("BP_Probe_C"));
			Derived.SuperName = TEXT("BP_ProbeBase_C");
			Derived.Properties = {
				Property(TEXT("Target"), EPropertyKind::Object),
				Property(TEXT("WeakTarget"), EPropertyKind::Weak),
				Property(TEXT("SoftLoaded"), EPropertyKind::Soft),
				Property(TEXT("SoftOnDisk"), EPropertyKind::Soft),
				Property(TEXT("TargetClass"), EPropertyKind::Class),
				Property(TEXT("Label"), EPropertyKind::String),
				Property(TEXT("Tag"), EPropertyKind::Name),
				Property(TEXT("UnsetTag"), EPropertyKind::Name),
				Property(TEXT("Caption"), EPropertyKind::Text),
				Property(TEXT("Count"), EPropertyKind::Int),
				Property(TEXT("bOn"), EPropertyKind::Bool),
				Property(TEXT("bOff"), EPropertyKind::Bool),
				PackedOff,
				PackedOn,
				OldLabel,
				Labels,
			};
			FString Error;
			// A fatal failure here ends SetUp, and GoogleTest then skips the test body.
			ASSERT_TRUE(StandIn::DefineTypes({}, {Base, Derived}, Error)) << Utf8(Error);
			UClass* Class = StandIn::FindClass(TEXT("BP_Probe_C"));

			// The class needs an id of its own before the TargetClass value below can refer to it.
			StandIn::RegisterObjectId(TEXT("ProbeClass"), Class);
			const FString Held = AssetPath(TEXT("SK_Held"));
			// UnsetTag is left out on purpose, so that one name property keeps its default value.
			Probe = MakeObject(TEXT("Probe"), Class, Fields({
														 {TEXT("Target"), Ref(Held)},
														 {TEXT("WeakTarget"), Ref(Held)},
														 {TEXT("SoftLoaded"), Ref(Held)},
														 {TEXT("SoftOnDisk"), Ref(AssetPath(TEXT("SK_OnDisk")))},
														 {TEXT("TargetClass"), Ref(TEXT("ProbeClass"))},
														 {TEXT("Label"), Text(TEXT("Hello"))},
														 {TEXT("Tag"), Text(TEXT("Leather_2"))},
														 {TEXT("Caption"), Text(TEXT("Shown"))},
														 {TEXT("Count"), FPropertyValue::MakeNumber(7)},
														 {TEXT("bOn"), Bool(true)},
														 {TEXT("bOff"), Bool(false)},
														 {TEXT("bPackedOff"), Bool(false)},
														 {TEXT("bPackedOn"), Bool(true)},
														 {TEXT("OldLabel"), Text(TEXT("Old"))},
														 {TEXT("Labels"), List({Text(TEXT("First")), Text(TEXT("Second"))})},
														 {TEXT("BaseLabel"), Text(TEXT("Base"))},
														 {TEXT("BaseTarget"), Ref(Held)},
														 {TEXT("bBaseOn"), Bool(true)},
													 }));
			// Zeroes the counter after the setup, so that the count checked later covers only what
			// the readers do.
			StandIn::ResetLoadCount();
		}

		UObject* Probe = nullptr;
	};

	// Hard, weak, soft and class references are all read by one function, while a property of
	// another kind looks the same as a missing one.
	TEST_F(FPropertyReaderTest, ObjectReaderSeesTheObjectTypedFamilyOnly)
	{
		ASSERT_NE(Probe, nullptr);
		struct FCase
		{
			const TCHAR* Name;
			const char* Expected;
		};
		// The spelling "tARGET" checks that names match without regard to letter case. An empty
		// text makes the name None, which no property here has.
		const FCase Cases[] = {
			{TEXT("Target"), "SK_Held"},
			{TEXT("tARGET"), "SK_Held"},
			{TEXT("WeakTarget"), "SK_Held"},
			{TEXT("SoftLoaded"), "SK_Held"},
			// A soft reference is read, never loaded.
			{TEXT("SoftOnDisk"), "null"},
			{TEXT("TargetClass"), "BP_Probe_C"},
			{TEXT("BaseTarget"), "SK_Held"},
			{TEXT("Label"), "null"},
			{TEXT("bOn"), "null"},
			{TEXT("Missing"), "null"},
			{TEXT(""), "null"},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Utf8(Case.Name));
			EXPECT_EQ(NameOf(TarnelDemo::GetObjectPropertyByName(Probe, FName(Case.Name))), Case.Expected);
		}
		// Checked once after the loop, so it covers all the cases, the soft references included.
		EXPECT_EQ(StandIn::GetLoadCount(), 0);
		// The null result for SoftOnDisk must come from the mesh not being in memory, so it has to
		// be absent still.
		EXPECT_EQ(StandIn::FindAssetInMemory(AssetPath(TEXT("SK_OnDisk"))), nullptr);
	}

	// Only string and name properties give text. Caption holds "Shown" and Count holds 7, yet both
	// are expected to read as empty, with no conversion.
	TEST_F(FPropertyReaderTest, StringReaderReadsStringsThenNames)
	{
		ASSERT_NE(Probe, nullptr);
		struct FCase
		{
			const TCHAR* Name;
			const char* Expected;
		};
		const FCase Cases[] = {
			{TEXT("Label"), "Hello"},
			{TEXT("LABEL"), "Hello"},
			{TEXT("Tag"), "Leather_2"},
			// An unset name reads as empty text, not as the word None.
			{TEXT("UnsetTag"), ""},
			{TEXT("Caption"), ""},
			{TEXT("Count"), ""},
			{TEXT("Target"), ""},
			{TEXT("OldLabel"), "Old"},
			{TEXT("Labels"), "First"},
			{TEXT("BaseLabel"), "Base"},
			{TEXT("Missing"), ""},
			{TEXT(""), ""},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Utf8(Case.Name));
			EXPECT_EQ(Utf8(TarnelDemo::GetStringPropertyByName(Probe, FName(Case.Name))), Case.Expected);
		}
	}

	// The first name decides as soon as it finds a bool, whatever its value. Otherwise the second
	// name is read, and when that finds no bool either the result is false.
	TEST_F(FPropertyReaderTest, BoolReaderFallsBackOnlyWhenTheFirstIsAbsent)
	{
		ASSERT_NE(Probe, nullptr);
		struct FCase
		{
			const TCHAR* Name;
			// Empty text stands for no fallback, as it becomes the name None.
			const TCHAR* Fallback;
			bool bExpected;
		};
		// Where a fallback must be ignored it is bOn, which is true: reading it after bOff or
		// bPackedOff would turn the expected false into true.
		const FCase Cases[] = {
			{TEXT("bOn"), TEXT(""), true},
			{TEXT("BON"), TEXT(""), true},
			{TEXT("bBaseOn"), TEXT(""), true},
			// A false value is final.
			{TEXT("bOff"), TEXT("bOn"), false},
			{TEXT("Missing"), TEXT("bOn"), true},
			{TEXT("Missing"), TEXT("bOff"), false},
			{TEXT("Missing"), TEXT(""), false},
			{TEXT("Missing"), TEXT("AlsoMissing"), false},
			// A property of another kind is not seen, so the fallback is read.
			{TEXT("Label"), TEXT("bOn"), true},
			{TEXT("Missing"), TEXT("Label"), false},
			{TEXT(""), TEXT("bOn"), true},
			// Bit-field booleans sharing one byte.
			{TEXT("bPackedOff"), TEXT("bOn"), false},
			{TEXT("bPackedOn"), TEXT(""), true},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Utf8(FString::Printf(TEXT("%s, fallback %s"), Case.Name, Case.Fallback)));
			EXPECT_EQ(TarnelDemo::GetBoolPropertyByName(Probe, FName(Case.Name), FName(Case.Fallback)), Case.bExpected);
		}
	}

	// The names are ones that Probe does have, with values that are not empty, so only the null
	// object can explain the empty results.
	TEST_F(FPropertyReaderTest, NullObjectGivesEmptyResults)
	{
		EXPECT_EQ(TarnelDemo::GetObjectPropertyByName(nullptr, FName(TEXT("Target"))), nullptr);
		EXPECT_TRUE(TarnelDemo::GetStringPropertyByName(nullptr, FName(TEXT("Label"))).IsEmpty());
		EXPECT_FALSE(TarnelDemo::GetBoolPropertyByName(nullptr, FName(TEXT("bOn")), FName(TEXT("bOn"))));
	}
}
