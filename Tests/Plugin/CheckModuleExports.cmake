# Checks that a module library defines exactly one dynamic symbol, InitializeModule.
#   cmake -DLIBRARY=<path> -P CheckModuleExports.cmake
if(NOT DEFINED LIBRARY)
	message(FATAL_ERROR "CheckModuleExports.cmake: LIBRARY is not set")
endif()
find_program(NM_PROGRAM nm REQUIRED)
execute_process(
	COMMAND ${NM_PROGRAM} -D --defined-only ${LIBRARY}
	OUTPUT_VARIABLE Output
	ERROR_VARIABLE Errors
	RESULT_VARIABLE Result)
if(NOT Result EQUAL 0)
	message(FATAL_ERROR "nm failed on ${LIBRARY}: ${Errors}")
endif()
string(REGEX REPLACE "\n$" "" Output "${Output}")
string(REPLACE "\n" ";" Lines "${Output}")
set(Symbols)
foreach(Line IN LISTS Lines)
	# "<address> <type> <name>"; the name is the last field.
	string(REGEX REPLACE "^.* " "" Symbol "${Line}")
	list(APPEND Symbols "${Symbol}")
endforeach()
if(NOT Symbols STREQUAL "InitializeModule")
	message(FATAL_ERROR "${LIBRARY} should export InitializeModule alone; it exports: ${Symbols}")
endif()
message(STATUS "${LIBRARY} exports InitializeModule alone")
