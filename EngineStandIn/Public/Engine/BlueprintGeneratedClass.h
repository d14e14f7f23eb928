// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

/**
 * A class defined in the editor (a Blueprint class): it derives from a native class, or from another
 * such class, and adds its variables after the native part of its instances.
 */
UCLASS()
class ENGINE_API UBlueprintGeneratedClass : public UClass
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UBlueprintGeneratedClass, UClass)

public:
	/** The name the author typed for one of this class's own variables; its name when none was set. */
	virtual FString GetAuthoredNameForField(const FField* Field) const override;

	/** Records the authored name of one of this class's own variables. */
	void SetAuthoredNameForField(FName FieldName, const FString& AuthoredName);

private:
	TMap<FName, FString> AuthoredNames;
};
