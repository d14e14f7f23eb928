# Writes a C++ source that defines a function returning a file's text, so that a program carries the file
# with it. Run as a script:
#   cmake -DINPUT=<file> -DOUTPUT=<source> -DHEADER=<include> -DFUNCTION=<Namespace::Name> -P EmbedText.cmake
foreach(Argument INPUT OUTPUT HEADER FUNCTION)
	if(NOT DEFINED ${Argument})
		message(FATAL_ERROR "EmbedText.cmake: ${Argument} is not set")
	endif()
endforeach()

file(READ "${INPUT}" Hex HEX)
string(LENGTH "${Hex}" HexLength)
math(EXPR ByteCount "${HexLength} / 2")
# Sixteen bytes to a line, each as 0xNN.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1, " Bytes "${Hex}")
string(REPEAT "0x[0-9a-f][0-9a-f], " 16 Row)
string(REGEX REPLACE "(${Row})" "\\1\n\t\t" Bytes "${Bytes}")
string(REPLACE " \n" "\n" Bytes "${Bytes}")

string(REGEX REPLACE "::[^:]*$" "" Namespace "${FUNCTION}")
string(REGEX REPLACE "^.*::" "" Name "${FUNCTION}")
get_filename_component(InputName "${INPUT}" NAME)

set(Source "// Copyright Tarnel Demo Editor contributors.
// Generated from ${InputName} by EmbedText.cmake; changes here are lost.

#include \"${HEADER}\"

namespace ${Namespace}
{
	namespace
	{
		const unsigned char EmbeddedBytes[] = {
		${Bytes}0x00
		};
	}

	std::string_view ${Name}()
	{
		return std::string_view(reinterpret_cast<const char*>(EmbeddedBytes), ${ByteCount});
	}
}
")

# Rewrite only on change, so that an unchanged file does not rebuild what depends on it.
if(EXISTS "${OUTPUT}")
	file(READ "${OUTPUT}" Previous)
	if(Previous STREQUAL Source)
		return()
	endif()
endif()
file(WRITE "${OUTPUT}" "${Source}")
