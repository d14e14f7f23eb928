# CoreUObject and Engine: objects, reflection, loading and the content store; data tables, meshes,
# materials, worlds.
standin_library(StandInCoreUObject
	Private/CoreUObject/Class.cpp
	Private/CoreUObject/Content.cpp
	Private/CoreUObject/Field.cpp
	Private/CoreUObject/Object.cpp
	Private/CoreUObject/ObjectArray.cpp
	Private/CoreUObject/ObjectLifetime.cpp
	Private/CoreUObject/Properties.cpp
	Private/CoreUObject/PropertyValues.cpp
	Private/CoreUObject/SoftObjectPath.cpp
	Private/CoreUObject/TypeDefinitions.cpp
	Private/CoreUObject/UObjectGlobals.cpp
	Private/CoreUObject/WeakObjectPtr.cpp
	Private/Engine/AssetData.cpp
	Private/Engine/BlueprintTypes.cpp
	Private/Engine/DataTable.cpp
	Private/Engine/EngineClasses.cpp
	Private/Engine/Materials.cpp
	Private/Engine/SkeletalMesh.cpp
)
target_link_libraries(StandInCoreUObject PUBLIC StandInCore)
