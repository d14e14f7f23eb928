tarnel_test(InspectorTests
	Inspector/AttachCycleTest.cpp
)
target_link_libraries(InspectorTests PRIVATE PlayKit PlayKitTestSupport)
