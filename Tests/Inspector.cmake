tarnel_test(InspectorTests
	Inspector/AttachCycleTest.cpp
)
target_link_libraries(InspectorTests PRIVATE PlayKit)
add_dependencies(InspectorTests TarnelDemoEditor)
target_compile_definitions(InspectorTests PRIVATE TARNEL_MODULE_LIBRARY="$<TARGET_FILE:TarnelDemoEditor>")
