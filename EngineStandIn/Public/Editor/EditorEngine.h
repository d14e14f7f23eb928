// Copyright Tarnel Demo Editor contributors.
#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

class UWorld;

namespace StandIn
{
	struct FEditorAccess;
}

/** The engine of the editor: its play session's world and its editor subsystems. */
UCLASS()
class UNREALED_API UEditorEngine : public UObject
{
	GENERATED_BODY()
	STANDIN_DECLARE_CLASS(UEditorEngine, UObject)

public:
	/** The world of the running play session; null when none runs. */
	UPROPERTY()
	TObjectPtr<UWorld> PlayWorld;

	/** The editor subsystem of SubsystemClass (or a subclass), or null. */
	UEditorSubsystem* GetEditorSubsystemBase(TSubclassOf<UEditorSubsystem> SubsystemClass) const;

	/** The editor subsystem of class TSubsystemClass, or null. */
	template<typename TSubsystemClass>
	TSubsystemClass* GetEditorSubsystem() const
	{
		return Cast<TSubsystemClass>(GetEditorSubsystemBase(TSubsystemClass::StaticClass()));
	}

	/** Destroys the subsystems with the engine. */
	virtual void BeginDestroy() override;

private:
	friend struct StandIn::FEditorAccess;

	UPROPERTY()
	TArray<TObjectPtr<UEditorSubsystem>> EditorSubsystems;
};
