# PlayKit: the scenario reader (model, parser, checks), and large scenarios played in full.
tarnel_test(PlayKitTests
	PlayKit/LargeScenarioTest.cpp
	PlayKit/ScenarioErrorsTest.cpp
	PlayKit/ScenarioReaderTest.cpp
	PlayKit/ScenarioRobustnessTest.cpp
	PlayKit/ScenarioTestSupport.cpp
	PlayKit/ScenarioTestSupport.h
)
target_link_libraries(PlayKitTests PRIVATE PlayKit)
# The module's library, loaded at run time as the editor loads it.
add_dependencies(PlayKitTests TarnelDemoEditor)
target_compile_definitions(PlayKitTests PRIVATE TARNEL_MODULE_LIBRARY="$<TARGET_FILE:TarnelDemoEditor>")
