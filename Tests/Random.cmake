# Randomized editor sessions: odd demo content and long random step sequences played against the module, with its
# invariants checked after every step. A program of its own; ctest runs it for a fixed set of seeds, and it runs by
# hand with any seed and step count (tarnel-random-sessions --help).
add_executable(tarnel-random-sessions
	Random/AssetGenerator.cpp
	Random/ClassGenerator.cpp
	Random/DemoGenerator.cpp
	Random/DemoGenerator.h
	Random/EpisodePlayer.cpp
	Random/EpisodePlayer.h
	Random/FieldMaker.cpp
	Random/FieldMaker.h
	Random/GeneratorPlan.h
	Random/ObjectGenerator.cpp
	Random/RandomSessionsTest.cpp
	Random/ScreenGenerator.cpp
	Random/SeededRandom.h
	Random/StepGenerator.cpp
	Random/StructGenerator.cpp
	Random/ValueMaker.cpp
	Random/ValueMaker.h
)
target_link_libraries(tarnel-random-sessions PRIVATE PlayKit)
# The module's library, loaded at run time as the editor loads it; --module overrides the path.
add_dependencies(tarnel-random-sessions TarnelDemoEditor)
target_compile_definitions(tarnel-random-sessions PRIVATE TARNEL_MODULE_LIBRARY="$<TARGET_FILE:TarnelDemoEditor>")
tarnel_warnings(tarnel-random-sessions)

# Each seed plays 25000 steps, the panel checked against the resolution model after every tick: 100000 in all, in each build.
foreach(Seed IN ITEMS 1 2 3 4)
	add_test(NAME random-sessions/seed-${Seed} COMMAND tarnel-random-sessions --seed ${Seed} --steps 25000)
	set_tests_properties(random-sessions/seed-${Seed} PROPERTIES TIMEOUT 900)
endforeach()

# The README lists the invariants as the player's table has them.
add_test(NAME random-sessions/readme COMMAND tarnel-random-sessions --check-readme ${CMAKE_SOURCE_DIR}/README.md)
