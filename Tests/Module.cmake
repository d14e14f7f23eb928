# The module's own code: the readers and resolution functions (linked in from the object library) and
# the module's lifecycle (its shared library, loaded as the editor loads it).
tarnel_test(ModuleTests
	Module/CharacterNameTest.cpp
	Module/EquipmentAssetTest.cpp
	Module/LongTextTest.cpp
	Module/MeshGatherTest.cpp
	Module/ModuleLifecycleTest.cpp
	Module/ModuleTestSupport.cpp
	Module/ModuleTestSupport.h
	Module/PanelFixedValuesTest.cpp
	Module/PropertyReaderTest.cpp
	Module/ShirtVariantTest.cpp
)
target_link_libraries(ModuleTests PRIVATE TarnelDemoEditorObjects TarnelTestSupport PlayContract)
target_compile_definitions(ModuleTests PRIVATE TARNEL_MODULE_LIBRARY="$<TARGET_FILE:TarnelDemoEditor>")
add_dependencies(ModuleTests TarnelDemoEditor)

# The library exports its entry point and nothing else.
add_test(NAME ModuleExportsOnlyInitializeModule
	COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:TarnelDemoEditor> -P ${CMAKE_CURRENT_SOURCE_DIR}/Module/CheckModuleExports.cmake)
