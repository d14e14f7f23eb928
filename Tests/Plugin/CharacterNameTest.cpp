// Copyright Tarnel Demo Editor contributors.
#include "ModuleTestSupport.h"
#include "TarnelDemoEditorModule.h"

#include "PlayKit/DemoContract.h"

#include "Components/ComboBoxString.h"
#include "Components/TextBlock.h"
#include "Templates/Casts.h"

namespace
{
	using namespace ModuleTest;

	/**
	 * Catalogue screens whose master object offers a picker, a CurrentCharacter text, both or
	 * neither. Every screen also carries a picker and a CurrentCharacter of its own, which must
	 * never be read.
	 */
	class FCharacterNameTest : public FContentTest
	{
	protected:
		// The base SetUp clears the content first; the classes come next because the objects made
		// after them, here and in the tests, need them.
		void SetUp() override
		{
			FContentTest::SetUp();
			// One description serves both the screen and the master, so the two pickers have the
			// same name and a lookup on the wrong object would find something.
			const FPropertyDescription Picker = Property(DemoContract::CharacterPicker, EPropertyKind::Object);
			DefineClass(TEXT("BP_Screen_C"), {
												 Property(DemoContract::MasterCharacter, EPropertyKind::Object),
												 Picker,
												 Property(DemoContract::CurrentCharacter, EPropertyKind::String),
											 });
			DefineClass(TEXT("BP_Master_C"), {Picker, Property(DemoContract::CurrentCharacter, EPropertyKind::String)});
			// Holds the character as a name instead of a string, to cover the other property kind.
			DefineClass(TEXT("BP_MasterNamed_C"), {Property(DemoContract::CurrentCharacter, EPropertyKind::Name)});
			DefineClass(TEXT("BP_MasterPlain_C"), {Property(TEXT("Label"), EPropertyKind::String)});

			// The lower-case text selects the option "Quinn", and the case using this picker
			// expects the option's own spelling.
			MakePicker(TEXT("PickerQuinn"), TEXT("quinn"));
			MakePicker(TEXT("PickerEmpty"), TEXT(""));
			MakePicker(TEXT("PickerScreen"), TEXT("Kwang"));
			// A widget that is not a combo box, for the case where the picker property holds the
			// wrong kind of object.
			MakeObject(TEXT("NotAPicker"), UTextBlock::StaticClass());
		}

		void MakePicker(const TCHAR* Id, const TCHAR* Selected)
		{
			UComboBoxString* Picker = Cast<UComboBoxString>(MakeObject(Id, UComboBoxString::StaticClass()));
			// A fatal check in a helper leaves only the helper; SetUp goes on with the next
			// object.
			ASSERT_NE(Picker, nullptr);
			Picker->AddOption(TEXT("Manny"));
			Picker->AddOption(TEXT("Quinn"));
			Picker->AddOption(TEXT("Kwang"));
			// The selection comes after the options because it is looked up among them. The empty
			// text matches none and leaves the picker without a selection.
			Picker->SetSelectedOption(Selected);
		}
	};

	// Makes a new master and screen for each row and compares the name found. A picker decides
	// even when its selection is empty, and the text counts only when the property holds no
	// picker.
	TEST_F(FCharacterNameTest, PickerOnTheMasterWinsOverItsText)
	{
		struct FCase
		{
			const char* Name;
			/** The master's class; null for a screen whose MasterCharacter is null. */
			const TCHAR* MasterClass;
			/** The id of the object in the master's picker property; null to leave it null. */
			const TCHAR* Picker;
			/** The master's CurrentCharacter; null to leave it unset. */
			const TCHAR* CurrentCharacter;
			const char* Expected;
		};
		const FCase Cases[] = {
			{"picker selection", TEXT("BP_Master_C"), TEXT("PickerQuinn"), TEXT("Manny"), "Quinn"},
			{"picker without selection", TEXT("BP_Master_C"), TEXT("PickerEmpty"), TEXT("Manny"), ""},
			{"another widget in the picker property", TEXT("BP_Master_C"), TEXT("NotAPicker"), TEXT("Manny"), "Manny"},
			{"no picker", TEXT("BP_Master_C"), nullptr, TEXT("Manny"), "Manny"},
			{"text kept as it is", TEXT("BP_Master_C"), nullptr, TEXT(" mANNY "), " mANNY "},
			{"neither", TEXT("BP_Master_C"), nullptr, nullptr, ""},
			{"name property", TEXT("BP_MasterNamed_C"), nullptr, TEXT("Echo"), "Echo"},
			{"unset name property", TEXT("BP_MasterNamed_C"), nullptr, nullptr, ""},
			{"master without those properties", TEXT("BP_MasterPlain_C"), nullptr, nullptr, ""},
			{"no master: the screen's own picker is not read", nullptr, nullptr, nullptr, ""},
		};
		// Numbers the object ids, since the objects of earlier rows stay until TearDown and ids
		// such as Master1 must not repeat.
		int32 Index = 0;
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			++Index;
			UObject* Master = nullptr;
			if (Case.MasterClass != nullptr)
			{
				Master = MakeObject(FString::Printf(TEXT("Master%d"), Index), StandIn::FindClass(Case.MasterClass));
				// Fatal, because the master's name is read further down to link it to the screen.
				ASSERT_NE(Master, nullptr);
				if (Case.Picker != nullptr)
				{
					// The temporary FString lives until the end of this statement, so the pointer
					// taken from it is valid for the whole call.
					SetValue(Master, *FString(DemoContract::CharacterPicker), Ref(Case.Picker));
				}
				if (Case.CurrentCharacter != nullptr)
				{
					// The same text value is used for the string and the name property; leaving it
					// out keeps the property at its default.
					SetValue(Master, *FString(DemoContract::CurrentCharacter), Text(Case.CurrentCharacter));
				}
			}
			// The screen's own values, Kwang and ScreenCharacter, match none of the expected
			// results, so reading either of them would fail the row.
			UObject* Screen = MakeObject(FString::Printf(TEXT("Screen%d"), Index), StandIn::FindClass(TEXT("BP_Screen_C")), Fields({
																																{DemoContract::MasterCharacter, Master != nullptr ? Ref(Master->GetName()) : Null()},
																																{DemoContract::CharacterPicker, Ref(TEXT("PickerScreen"))},
																																{DemoContract::CurrentCharacter, Text(TEXT("ScreenCharacter"))},
																															}));
			EXPECT_EQ(Utf8(TarnelDemo::GetCurrentCharacterName(Screen)), Case.Expected);
		}
	}

	TEST_F(FCharacterNameTest, NoScreenOrNoMasterPropertyGivesEmptyText)
	{
		EXPECT_TRUE(TarnelDemo::GetCurrentCharacterName(nullptr).IsEmpty());
		// BP_MasterPlain_C has only a Label, so it serves here as a screen without a
		// MasterCharacter property. The Label is filled to show that an unrelated text is not
		// picked up.
		UObject* Screen = MakeObject(TEXT("Screen"), StandIn::FindClass(TEXT("BP_MasterPlain_C")), Fields({{TEXT("Label"), Text(TEXT("Manny"))}}));
		ASSERT_NE(Screen, nullptr);
		EXPECT_TRUE(TarnelDemo::GetCurrentCharacterName(Screen).IsEmpty());
	}
}
