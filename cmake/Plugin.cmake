# The plugin's module, built outside the engine against the stand-in.
# An object library for the unit tests, and the shared library the editor (or tarnel-play) loads,
# which exports InitializeModule and nothing else.
set(TARNEL_MODULE_DIR ${CMAKE_SOURCE_DIR}/Plugins/TarnelDemoEditor/Source/TarnelDemoEditor)

add_library(TarnelDemoEditorObjects OBJECT
	${TARNEL_MODULE_DIR}/Private/TarnelDemoEditorModule.cpp
)
target_include_directories(TarnelDemoEditorObjects PUBLIC ${TARNEL_MODULE_DIR}/Private)
target_link_libraries(TarnelDemoEditorObjects PUBLIC EngineStandIn)
tarnel_warnings(TarnelDemoEditorObjects)

add_library(TarnelDemoEditor SHARED $<TARGET_OBJECTS:TarnelDemoEditorObjects>)
target_link_libraries(TarnelDemoEditor PRIVATE EngineStandIn)
target_link_options(TarnelDemoEditor PRIVATE
	-Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/TarnelDemoEditor.map -Wl,--no-undefined)
set_target_properties(TarnelDemoEditor PROPERTIES
	LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/TarnelDemoEditor.map
	PREFIX "lib")
