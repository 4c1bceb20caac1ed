# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own --list-prefixes on a home with the demo prefix in Lutris'
# games folder and in a bottle, without a display: one line each, exit 0;
# an empty home: exit 1 with a line on standard error.
file(REMOVE_RECURSE "${HOME}")
file(MAKE_DIRECTORY "${HOME}/Games" "${HOME}/.local/share/bottles/bottles")
foreach(prefix "${HOME}/Games/mohaa" "${HOME}/.local/share/bottles/bottles/Spiele")
    execute_process(COMMAND "${TOOL}" "${prefix}" OUTPUT_QUIET RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "demo prefix tool failed: ${result}")
    endif()
endforeach()

set(clean_env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM --unset=WINEPREFIX
    --unset=XDG_CONFIG_HOME --unset=XDG_DATA_HOME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${clean_env} "HOME=${HOME}" "${PROGRAM}" --list-prefixes
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected "${HOME}/Games/mohaa\tLutris\tAA,SH,BT\n${HOME}/.local/share/bottles/bottles/Spiele\tBottles\tAA,SH,BT\n")
if(NOT result EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "--list-prefixes gave ${result}:\n${out}\n${err}\nexpected:\n${expected}")
endif()

file(REMOVE_RECURSE "${HOME}")
file(MAKE_DIRECTORY "${HOME}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${clean_env} "HOME=${HOME}" "${PROGRAM}" --list-prefixes
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "^kornblitz: Kein Wine-Präfix")
    message(FATAL_ERROR "--list-prefixes on an empty home gave ${result}:\n${out}\n${err}")
endif()
file(REMOVE_RECURSE "${HOME}")
