// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

/**
 * A structure defined in the editor (a Blueprint structure). Its fields have internal names with a
 * unique suffix ("Mesh_3_9F2C...") and the names their author typed ("Mesh").
 */
UCLASS()
class ENGINE_API UUserDefinedStruct : public UScriptStruct
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UUserDefinedStruct, UScriptStruct)

public:
	/** The name the author typed for one of this structure's own fields; its name when none was set. */
	virtual FString GetAuthoredNameForField(const FField* Field) const override;

	/** Records the authored name of one of this structure's own fields. */
	void SetAuthoredNameForField(FName FieldName, const FString& AuthoredName);

private:
	TMap<FName, FString> AuthoredNames;
};
