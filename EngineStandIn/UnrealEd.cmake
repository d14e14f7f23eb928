# UnrealEd: the editor engine, editor events, asset editors, asset data and thumbnails.
standin_library(StandInUnrealEd
	Private/UnrealEd/AssetThumbnail.cpp
	Private/UnrealEd/Editor.cpp
	Private/UnrealEd/EditorControl.cpp
	Private/UnrealEd/Fixtures.cpp
)
target_link_libraries(StandInUnrealEd PUBLIC StandInUMG)
