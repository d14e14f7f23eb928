# UnrealEd: the editor engine, its events and asset editors, and thumbnails.
tarnel_test(StandInUnrealEdTests
	UnrealEd/EditorTest.cpp
	UnrealEd/FixturesTest.cpp
	UnrealEd/ThumbnailTest.cpp
)
