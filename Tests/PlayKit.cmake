# PlayKit: the scenario reader (model, parser, checks).
tarnel_test(PlayKitTests
	PlayKit/ScenarioErrorsTest.cpp
	PlayKit/ScenarioReaderTest.cpp
	PlayKit/ScenarioRobustnessTest.cpp
	PlayKit/ScenarioTestSupport.cpp
	PlayKit/ScenarioTestSupport.h
	PlayKit/ScenarioWriterTest.cpp
)
target_link_libraries(PlayKitTests PRIVATE PlayKit)
# The writer's test reads some of the project's scenario files.
target_compile_definitions(PlayKitTests PRIVATE TARNEL_SCENARIOS_DIR="${CMAKE_SOURCE_DIR}/Scenarios")
