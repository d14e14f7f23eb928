# UMG: widgets, user widgets and their trees, and the UMG control API.
tarnel_test(StandInUMGTests
	UMG/UMGTestSupport.h
	UMG/UserWidgetTest.cpp
	UMG/WidgetBehaviourTest.cpp
)
target_link_libraries(StandInUMGTests PRIVATE TarnelTestSupport PlayContract)
