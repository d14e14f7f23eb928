tarnel_test(StandInCoreTests
	Core/NameAndStringTest.cpp
	Core/PointerAndDelegateTest.cpp
	Core/TickerTest.cpp
)
