# PlayKit: the scenario reader (model, parser, checks).
tarnel_test(PlayKitTests
	PlayKit/ScenarioErrorsTest.cpp
	PlayKit/ScenarioReaderTest.cpp
	PlayKit/ScenarioRobustnessTest.cpp
	PlayKit/ScenarioTestSupport.cpp
	PlayKit/ScenarioTestSupport.h
)
target_link_libraries(PlayKitTests PRIVATE PlayKit)
