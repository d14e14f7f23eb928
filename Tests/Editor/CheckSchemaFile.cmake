# The schema file in Scenarios/ must be what `tarnel-play --schema` prints: -DPLAY=runner -DSCHEMA=file.
execute_process(COMMAND ${PLAY} --schema OUTPUT_VARIABLE Written RESULT_VARIABLE Status TIMEOUT 60)
if(NOT Status EQUAL 0)
	message(FATAL_ERROR "tarnel-play --schema exited with ${Status}")
endif()
file(READ ${SCHEMA} Kept)
if(NOT Written STREQUAL Kept)
	message(FATAL_ERROR "${SCHEMA} is not what the runner writes; write it again: tarnel-play --schema > Scenarios/scenario.schema.json")
endif()
