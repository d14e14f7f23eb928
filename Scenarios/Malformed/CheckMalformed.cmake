# Runs tarnel-play on one malformed scenario and checks that it is rejected as it should be: exit status 2
# and, on the error output, exactly the message in SCENARIO.expected. Run from the Malformed folder:
#   cmake -DPLAY=<tarnel-play> -DSCENARIO=<NAME.yaml> -P CheckMalformed.cmake
foreach(Argument PLAY SCENARIO)
	if(NOT DEFINED ${Argument})
		message(FATAL_ERROR "CheckMalformed.cmake: ${Argument} is not set")
	endif()
endforeach()

file(READ "${SCENARIO}.expected" Expected)
string(STRIP "${Expected}" Expected)

execute_process(
	COMMAND "${PLAY}" "${SCENARIO}"
	RESULT_VARIABLE Status
	OUTPUT_VARIABLE Output
	ERROR_VARIABLE Errors
	TIMEOUT 30)
string(STRIP "${Errors}" Errors)

if(NOT Status STREQUAL "2")
	message(FATAL_ERROR "${SCENARIO}: expected exit status 2, got ${Status}\nerror output:\n${Errors}\noutput:\n${Output}")
endif()
if(NOT Errors STREQUAL Expected)
	message(FATAL_ERROR "${SCENARIO}: wrong message\nexpected: ${Expected}\nfound:    ${Errors}")
endif()
