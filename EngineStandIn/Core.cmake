# Core: strings, names, texts, containers, shared pointers, delegates, the core ticker, modules.
standin_library(StandInCore
	Private/Core/CString.cpp
	Private/Core/Misc.cpp
	Private/Core/ModuleHost.cpp
	Private/Core/Name.cpp
	Private/Core/String.cpp
	Private/Core/Text.cpp
	Private/Core/Ticker.cpp
)
target_link_libraries(StandInCore PRIVATE ${CMAKE_DL_LIBS})
