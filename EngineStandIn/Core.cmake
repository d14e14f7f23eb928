# Core: strings, names, texts, containers, shared pointers, delegates, the core ticker, modules.
standin_library(StandInCore
	Private/Core/CString.cpp
	Private/Core/Misc.cpp
	Private/Core/Name.cpp
	Private/Core/String.cpp
	Private/Core/Text.cpp
	Private/Core/Ticker.cpp
)
