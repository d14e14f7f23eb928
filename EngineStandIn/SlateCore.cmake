# SlateCore and Slate: widgets, declarative syntax, tile views, styles.
standin_library(StandInSlate
	Private/Slate/AppStyle.cpp
	Private/Slate/SBorder.cpp
	Private/Slate/SBox.cpp
	Private/Slate/SBoxPanel.cpp
	Private/Slate/SNullWidget.cpp
	Private/Slate/SOverlay.cpp
	Private/Slate/STableViewBase.cpp
	Private/Slate/STextBlock.cpp
	Private/Slate/SWidget.cpp
	Private/Slate/Slate.cpp
	Private/Slate/SlateRegistry.cpp
	Private/Slate/SlotBase.cpp
	Private/Slate/Visibility.cpp
)
target_link_libraries(StandInSlate PUBLIC StandInCore)
