tarnel_test(StandInCoreUObjectTests
	CoreUObject/ContentStoreTest.cpp
	CoreUObject/CoreUObjectTestSupport.h
	CoreUObject/DataTableTest.cpp
	CoreUObject/ObjectTest.cpp
	CoreUObject/ReflectionTest.cpp
)
