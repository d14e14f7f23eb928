# Warnings are errors in everything this repository builds itself.
function(tarnel_warnings Target)
	target_compile_options(${Target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
endfunction()
