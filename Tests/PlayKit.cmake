# PlayKit: the scenario reader (model, parser, checks) and the model of the resolution rules.
tarnel_test(PlayKitTests
	PlayKit/ResolutionModelTest.cpp
	PlayKit/ScenarioErrorsTest.cpp
	PlayKit/ScenarioReaderTest.cpp
	PlayKit/ScenarioRobustnessTest.cpp
	PlayKit/ScenarioTestSupport.cpp
	PlayKit/ScenarioTestSupport.h
)
target_link_libraries(PlayKitTests PRIVATE PlayKit)
# The model is compared with the module's panel: the module's library is loaded at run time, as the editor loads it.
add_dependencies(PlayKitTests TarnelDemoEditor)
target_compile_definitions(PlayKitTests PRIVATE TARNEL_MODULE_LIBRARY="$<TARGET_FILE:TarnelDemoEditor>")
