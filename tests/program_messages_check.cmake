# SPDX-License-Identifier: GPL-3.0-or-later
# The program itself, without a display: started for its windows it says in
# one German line that it needs one (exit code 1, no abort of Qt's), and the
# same when the display named cannot be reached (no X server there, a Wayland
# session the installed plugins cannot reach); an unknown option is named as
# typed (exit code 2).
set(no_display --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${no_display} "HOME=${HOME}" "${PROGRAM}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT result EQUAL 1 OR NOT out STREQUAL ""
   OR NOT err MATCHES "^kornblitz: Kornblitz braucht eine grafische Oberfläche[^\n]*; --list-prefixes geht auch ohne\\.\n$")
    message(FATAL_ERROR "without a display: exit ${result}\n${out}\n${err}")
endif()

file(MAKE_DIRECTORY "${HOME}/runtime")
foreach(case
        "DISPLAY=:199|der X-Server „:199“ \\(DISPLAY\\) ist nicht erreichbar"
        "WAYLAND_DISPLAY=kornblitz-none|die Wayland-Sitzung „kornblitz-none“ \\(WAYLAND_DISPLAY\\) ist nicht erreichbar")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 display)
    list(GET case 1 cause)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${no_display} --unset=XDG_SESSION_TYPE
            "XDG_RUNTIME_DIR=${HOME}/runtime" "HOME=${HOME}" "${display}" "${PROGRAM}"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT result EQUAL 1 OR NOT out STREQUAL ""
       OR NOT err MATCHES "^kornblitz: Kornblitz kann kein Fenster öffnen: ${cause}[^\n]*\n$")
        message(FATAL_ERROR "${display}: exit ${result}\n${out}\n${err}")
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${no_display} "HOME=${HOME}" "${PROGRAM}" --bogus
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT result EQUAL 2 OR NOT out STREQUAL ""
   OR NOT err STREQUAL "kornblitz: Unbekannte Option „--bogus“.\nkornblitz: „kornblitz --help“ zeigt alle Optionen.\n")
    message(FATAL_ERROR "--bogus: exit ${result}\n${out}\n${err}")
endif()
