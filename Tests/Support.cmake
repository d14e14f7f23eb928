# Demo content shared by the tests and the benchmarks: the catalogue screen, built on the stand-in's
# fixture kit with the names of DemoContract.h.
add_library(TarnelTestSupport STATIC
	Support/CatalogueScreen.cpp
	Support/CatalogueScreen.h
)
target_include_directories(TarnelTestSupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Support)
target_link_libraries(TarnelTestSupport PUBLIC EngineStandIn PRIVATE DemoContract)
tarnel_warnings(TarnelTestSupport)
