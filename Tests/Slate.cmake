tarnel_test(StandInSlateTests
	Slate/DeclarativeSyntaxTest.cpp
	Slate/EventBindingTest.cpp
	Slate/SlateCoreTypesTest.cpp
	Slate/TileViewTest.cpp
	Slate/WidgetCountTest.cpp
)
