# Harness services that no engine has: the layout of widget trees and their SVG pictures, and the
# read-only inspection of demo state. The runner and the tests use them; the plugin never does.
standin_library(StandInHarness
	Harness/Private/Inspect.cpp
	Harness/Private/Layout.cpp
	Harness/Private/LayoutText.cpp
	Harness/Private/Svg.cpp
)
target_include_directories(StandInHarness
	PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Harness/Public
	PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Harness/Private ${CMAKE_CURRENT_SOURCE_DIR}/Private/CoreUObject)
target_link_libraries(StandInHarness PUBLIC StandInCoreUObject StandInSlate PRIVATE StandInUnrealEd)
