# UMG: user widgets, widget trees, hosts, list views, switchers, combo boxes.
standin_library(StandInUMG
	Private/UMG/CommonWidgets.cpp
	Private/UMG/ListView.cpp
	Private/UMG/PanelWidget.cpp
	Private/UMG/UMGControl.cpp
	Private/UMG/UserWidget.cpp
	Private/UMG/Widget.cpp
)
target_link_libraries(StandInUMG PUBLIC StandInCoreUObject StandInSlate)
