// Copyright Tarnel Demo Editor contributors.
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/UserDefinedStruct.h"

// Registers the two classes and lets each map a field's internal name to the name its author gave
// it. Both keep their own map, filled by the setter and read by the getter.
STANDIN_IMPLEMENT_CLASS(UUserDefinedStruct, Engine)
STANDIN_IMPLEMENT_CLASS(UBlueprintGeneratedClass, Engine)

FString UUserDefinedStruct::GetAuthoredNameForField(const FField* Field) const
{
	if (Field == nullptr)
	{
		return FString();
	}
	// A field without a recorded name falls back to its own name.
	const FString* AuthoredName = AuthoredNames.Find(Field->GetFName());
	return AuthoredName != nullptr ? *AuthoredName : Field->GetName();
}

void UUserDefinedStruct::SetAuthoredNameForField(FName FieldName, const FString& AuthoredName)
{
	// Adding the same field again replaces its earlier name.
	AuthoredNames.Add(FieldName, AuthoredName);
}

FString UBlueprintGeneratedClass::GetAuthoredNameForField(const FField* Field) const
{
	if (Field == nullptr)
	{
		return FString();
	}
	const FString* AuthoredName = AuthoredNames.Find(Field->GetFName());
	return AuthoredName != nullptr ? *AuthoredName : Field->GetName();
}

void UBlueprintGeneratedClass::SetAuthoredNameForField(FName FieldName, const FString& AuthoredName)
{
	AuthoredNames.Add(FieldName, AuthoredName);
}
