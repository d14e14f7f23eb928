// Copyright Tarnel Demo Editor contributors.
#include "SessionState.h"

#include "Blueprint/UserWidget.h"
#include "Components/ComboBoxString.h"
#include "Components/WidgetSwitcher.h"
#include "Templates/Casts.h"
#include "StandIn/Content.h"
#include "StandIn/Editor.h"
#include "StandIn/Objects.h"

namespace PlayKit::Player
{
	namespace
	{
		// Fields are added in list order to a struct that starts empty, so an empty list gives a
		// struct with no fields. ConvertValue calls back into this function for a nested struct,
		// so the two recurse as deep as the scenario data goes.
		StandIn::FPropertyValue ConvertFields(const std::vector<FFieldValue>& Fields)
		{
			StandIn::FPropertyValue Result = StandIn::FPropertyValue::MakeStruct({});
			for (const FFieldValue& Field : Fields)
			{
				Result.AddField(FName(*ToFString(Field.Name)), ConvertValue(Field.Value));
			}
			return Result;
		}

		// Shared by structs and classes: MakeContent passes a struct's fields or a class's
		// properties, and both end up in the same kind of description. The super type stays text
		// here, since DefineTypes receives the complete arrays only after every type has been
		// converted.
		StandIn::FTypeDescription ConvertType(const std::string& Name, const std::string& Super, const std::vector<FPropertyDef>& Properties)
		{
			StandIn::FTypeDescription Type;
			Type.Name = FName(*ToFString(Name));
			Type.SuperName = ToFString(Super);
			for (const FPropertyDef& Property : Properties)
			{
				StandIn::FPropertyDescription Description;
				Description.Name = FName(*ToFString(Property.Name));
				Description.AuthoredName = ToFString(Property.AuthoredName);
				Description.Kind = Property.Kind;
				Description.ClassName = ToFString(Property.Class);
				Description.StructName = ToFString(Property.Struct);
				Description.ArrayDim = Property.Dim;
				Description.bBitfield = Property.bBitfield;
				Description.bDeprecated = Property.bDeprecated;
				Type.Properties.Add(Description);
			}
			return Type;
		}

		// Converts a widget and, by recursion, its whole subtree, keeping the order of the
		// children. The class is looked up by name, so types have to be defined before a screen is
		// built.
		StandIn::FWidgetDesc ConvertWidget(const FWidgetDef& Widget)
		{
			StandIn::FWidgetDesc Description;
			Description.Name = FName(*ToFString(Widget.Name));
			Description.Class = StandIn::FindClass(ToFString(Widget.Class));
			Description.Visibility = ToSlateVisibility(Widget.Visibility);
			for (const FWidgetDef& Child : Widget.Children)
			{
				Description.Children.Add(ConvertWidget(Child));
			}
			for (const std::string& Item : Widget.Items)
			{
				// An id that finds no object is skipped without an error, so the description can
				// hold fewer items than the scenario lists: three ids with one unknown give two
				// items.
				if (UObject* Object = StandIn::FindObjectById(ToFString(Item)))
				{
					Description.Items.Add(Object);
				}
			}
			// The null test has to come first, as IsChildOf would otherwise be called through a
			// null class. For a widget that is not a switcher, the scenario's active index is
			// ignored.
			if (Description.Class != nullptr && Description.Class->IsChildOf(UWidgetSwitcher::StaticClass()))
			{
				Description.ActiveIndex = Widget.Active;
			}
			for (const std::string& Option : Widget.Options)
			{
				Description.Options.Add(ToFString(Option));
			}
			Description.SelectedOption = ToFString(Widget.Selected);
			return Description;
		}

		// Stops at the first asset that cannot be added and reports it with its scenario line.
		// Assets added before it are not taken back here; the caller gets false and goes no
		// further.
		bool MakeAssets(FSessionState& State)
		{
			FString Error;
			for (const FObjectDef& Asset : State.Scenario.Assets)
			{
				StandIn::FAssetDefinition Definition;
				Definition.ObjectPath = ToFString(Asset.Id);
				Definition.Class = StandIn::FindClass(ToFString(Asset.Class));
				Definition.Values = ConvertFields(Asset.Values);
				for (const FValue& Material : Asset.Materials)
				{
					Definition.Materials.Add(ConvertValue(Material));
				}
				// The struct is looked up only if the asset names one; otherwise the definition
				// keeps its default.
				if (!Asset.RowStruct.empty())
				{
					Definition.RowStruct = StandIn::FindStruct(ToFString(Asset.RowStruct));
				}
				for (const FRowDef& Row : Asset.Rows)
				{
					Definition.Rows.Add(StandIn::FRowDefinition{FName(*ToFString(Row.Name)), ConvertFields(Row.Fields)});
				}
				if (!StandIn::AddAsset(Definition, Error))
				{
					State.Unusable(Asset.Line, "asset '" + Asset.Id + "': " + ToStd(Error));
					return false;
				}
			}
			return true;
		}

		bool MakeObjects(FSessionState& State)
		{
			// Objects first, values second: objects may refer to each other in any order.
			FString Error;
			for (const FObjectDef& Object : State.Scenario.Objects)
			{
				if (StandIn::MakeObject(ToFString(Object.Id), StandIn::FindClass(ToFString(Object.Class)), Error) == nullptr)
				{
					State.Unusable(Object.Line, "object '" + Object.Id + "': " + ToStd(Error));
					return false;
				}
			}
			for (const FObjectDef& Object : State.Scenario.Objects)
			{
				// The first pass keeps no pointers, so the object is found again by the id it was
				// made with.
				UObject* Made = StandIn::FindObjectById(ToFString(Object.Id));
				if (!StandIn::SetPropertyValues(Made, ConvertFields(Object.Values), Error))
				{
					State.Unusable(Object.Line, "object '" + Object.Id + "': " + ToStd(Error));
					return false;
				}
				// The options go in before the selection, because a combo box can only select an
				// option it already holds. An empty Selected makes no selection call at all.
				if (UComboBoxString* ComboBox = Cast<UComboBoxString>(Made))
				{
					for (const std::string& Option : Object.Options)
					{
						ComboBox->AddOption(ToFString(Option));
					}
					if (!Object.Selected.empty())
					{
						ComboBox->SetSelectedOption(ToFString(Object.Selected));
					}
				}
			}
			return true;
		}
	}

	// Picks the conversion by the type the variant holds; an alternative that no overload accepts
	// stops the build. Structs and lists recurse, so a list holding a number and a list becomes a
	// list value with a number and a list value inside.
	StandIn::FPropertyValue ConvertValue(const FValue& Value)
	{
		struct FVisitor
		{
			StandIn::FPropertyValue operator()(const FNullValue&) const
			{
				return StandIn::FPropertyValue::MakeNull();
			}
			StandIn::FPropertyValue operator()(const FRefValue& Ref) const
			{
				return StandIn::FPropertyValue::MakeRef(ToFString(Ref.Target));
			}
			StandIn::FPropertyValue operator()(const FTextValue& Text) const
			{
				return StandIn::FPropertyValue::MakeText(ToFString(Text.Text));
			}
			StandIn::FPropertyValue operator()(bool bValue) const
			{
				return StandIn::FPropertyValue::MakeBool(bValue);
			}
			// Needed beside the double overload: without it, an int32_t would convert equally well
			// to bool and to double, and the call would be ambiguous.
			StandIn::FPropertyValue operator()(int32_t Number) const
			{
				return StandIn::FPropertyValue::MakeNumber(Number);
			}
			StandIn::FPropertyValue operator()(double Number) const
			{
				return StandIn::FPropertyValue::MakeNumber(Number);
			}
			StandIn::FPropertyValue operator()(const FStructValue& Struct) const
			{
				return ConvertFields(Struct.Fields);
			}
			StandIn::FPropertyValue operator()(const FListValue& List) const
			{
				StandIn::FPropertyValue Result = StandIn::FPropertyValue::MakeList({});
				for (const FValue& Item : List.Items)
				{
					Result.AddItem(ConvertValue(Item));
				}
				return Result;
			}
		};
		return std::visit(FVisitor(), Value.Data);
	}

	// Builds the scenario's content in order of dependence: types, then assets, then objects,
	// whose classes are looked up by name. The load count is reset last, so whatever was counted
	// during setup does not show in the play that follows.
	bool MakeContent(FSessionState& State)
	{
		const FScenario& Scenario = State.Scenario;
		TArray<StandIn::FTypeDescription> Structs;
		for (const FStructDef& Struct : Scenario.Structs)
		{
			Structs.Add(ConvertType(Struct.Name, Struct.Super, Struct.Fields));
		}
		TArray<StandIn::FTypeDescription> Classes;
		for (const FClassDef& Class : Scenario.Classes)
		{
			Classes.Add(ConvertType(Class.Name, Class.Super, Class.Properties));
		}
		FString Error;
		if (!StandIn::DefineTypes(Structs, Classes, Error))
		{
			State.Unusable(Scenario.Structs.empty() ? (Scenario.Classes.empty() ? 1 : Scenario.Classes[0].Line.Value) : Scenario.Structs[0].Line.Value, ToStd(Error));
			return false;
		}
		// Objects are not attempted once an asset has failed, and each function has already
		// reported its own failure.
		if (!MakeAssets(State) || !MakeObjects(State))
		{
			return false;
		}
		StandIn::ResetLoadCount();
		return true;
	}

	// Makes the widget for a screen but does not record it: the `add` step puts the instance into
	// ScreenInstances and, for a screen without a parent, into the viewport. On false, the failure
	// has been reported through Fail.
	bool MakeScreen(FSessionState& State, const FScreenDef& Screen, StandIn::FUserWidgetInstance& OutInstance)
	{
		StandIn::FUserWidgetDesc Description;
		Description.Class = StandIn::FindClass(ToFString(Screen.Class));
		Description.Name = FName(*ToFString(Screen.Id));
		for (const FWidgetDef& Widget : Screen.Tree)
		{
			Description.Tree.Add(ConvertWidget(Widget));
		}
		FString Error;
		bool bMade = false;
		if (Screen.Parent.empty())
		{
			bMade = StandIn::MakeUserWidget(State.Editor->GetPlayWorld(), Description, OutInstance, Error);
		}
		else
		{
			const auto Parent = State.ScreenInstances.find(Screen.Parent);
			// Finding the entry is not enough: a `destroy` step leaves it in the map, so the
			// widget behind it is tested too.
			if (Parent == State.ScreenInstances.end() || Parent->second.Get() == nullptr)
			{
				State.Fail("add: the parent screen '" + Screen.Parent + "' has no live instance: `add` it first");
				return false;
			}
			bMade = StandIn::MakeNestedUserWidget(Parent->second.Get(), Description, OutInstance, Error);
		}
		// Values can only be set once the widget exists. If one is refused, the new widget is
		// destroyed again, so a failed `add` leaves no half-configured screen behind. Error then
		// holds the text of whichever call failed, and it is reported once below.
		if (bMade && !StandIn::SetPropertyValues(OutInstance.Get(), ConvertFields(Screen.Values), Error))
		{
			StandIn::DestroyUserWidget(OutInstance);
			bMade = false;
		}
		if (!bMade)
		{
			State.Fail("add: " + ToStd(Error));
		}
		return bMade;
	}
}
