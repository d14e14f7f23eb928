# Demo content shared by the tests and the benchmarks, with the names of DemoContract.h: the catalogue screen,
# built on the stand-in's fixture kit, and a large catalogue demo written as a scenario text.
add_library(TarnelTestSupport STATIC
	Support/CatalogueDemo.cpp
	Support/CatalogueDemo.h
	Support/CatalogueScreen.cpp
	Support/CatalogueScreen.h
)
target_include_directories(TarnelTestSupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Support)
target_link_libraries(TarnelTestSupport PUBLIC EngineStandIn PRIVATE PlayContract)
tarnel_warnings(TarnelTestSupport)
