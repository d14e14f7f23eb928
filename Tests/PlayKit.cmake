# PlayKit: the scenario reader (model, parser, checks), and the player's own steps.
tarnel_test(PlayKitTests
	PlayKit/ScenarioErrorsTest.cpp
	PlayKit/PlayMessagesTest.cpp
	PlayKit/ScenarioPlayerTest.cpp
	PlayKit/ScenarioReaderTest.cpp
	PlayKit/ScenarioRobustnessTest.cpp
	PlayKit/ScenarioTestSupport.cpp
	PlayKit/ScenarioTestSupport.h
)
target_link_libraries(PlayKitTests PRIVATE PlayKit)
# The player's tests load the module as tarnel-play does.
target_compile_definitions(PlayKitTests PRIVATE TARNEL_MODULE_LIBRARY="$<TARGET_FILE:TarnelDemoEditor>")
add_dependencies(PlayKitTests TarnelDemoEditor)
