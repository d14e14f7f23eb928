# What the tests that play scenario texts share: the small demo, the step samples and the helper that plays a text.
add_library(PlayKitTestSupport STATIC
	PlayKit/ScenarioTestSupport.cpp
	PlayKit/ScenarioTestSupport.h
)
target_link_libraries(PlayKitTestSupport PUBLIC PlayKit GTest::gtest)
target_include_directories(PlayKitTestSupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(PlayKitTestSupport PRIVATE TARNEL_MODULE_LIBRARY="$<TARGET_FILE:TarnelDemoEditor>")
add_dependencies(PlayKitTestSupport TarnelDemoEditor)
tarnel_warnings(PlayKitTestSupport)

# PlayKit: the scenario reader (model, parser, checks), the player's own steps, the model of the resolution
# rules, and large scenarios played in full.
tarnel_test(PlayKitTests
	PlayKit/DemoRulesTest.cpp
	PlayKit/LargeScenarioTest.cpp
	PlayKit/ModelOracleTest.cpp
	PlayKit/ResolutionModelTest.cpp
	PlayKit/ScenarioErrorsTest.cpp
	PlayKit/PlayMessagesTest.cpp
	PlayKit/ScenarioPlayerTest.cpp
	PlayKit/ScenarioReaderTest.cpp
	PlayKit/ScenarioRobustnessTest.cpp
	PlayKit/ScenarioWriterTest.cpp
)
target_link_libraries(PlayKitTests PRIVATE PlayKit PlayKitTestSupport)
# The player's tests load the module as tarnel-play does; the model is compared with what the module's panel shows.
target_compile_definitions(PlayKitTests PRIVATE TARNEL_MODULE_LIBRARY="$<TARGET_FILE:TarnelDemoEditor>")
add_dependencies(PlayKitTests TarnelDemoEditor)
# The writer's test reads some of the project's scenario files.
target_compile_definitions(PlayKitTests PRIVATE TARNEL_SCENARIOS_DIR="${CMAKE_SOURCE_DIR}/Scenarios")
# The rules' test reads the README's list of rules.
target_compile_definitions(PlayKitTests PRIVATE TARNEL_README="${CMAKE_SOURCE_DIR}/README.md")

# tarnel-play as a command: exit status, streams, JUnit report (read back with an XML parser), pictures.
find_package(tinyxml2 REQUIRED)
tarnel_test(PlayCommandTests
	PlayKit/PlayCommandTest.cpp
)
target_link_libraries(PlayCommandTests PRIVATE PlayKit tinyxml2::tinyxml2)
target_compile_definitions(PlayCommandTests PRIVATE TARNEL_PLAY_PROGRAM="$<TARGET_FILE:tarnel-play>")
add_dependencies(PlayCommandTests tarnel-play)
