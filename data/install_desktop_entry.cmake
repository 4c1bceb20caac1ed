# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the desktop entry with Exec and TryExec naming the program where it
# is being installed (run by `cmake --install` and cpack, which set
# CMAKE_INSTALL_PREFIX; file(INSTALL) adds DESTDIR).
function(kornblitz_under_prefix dir out)
    if(IS_ABSOLUTE "${dir}")
        set(${out} "${dir}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

kornblitz_under_prefix("${KORNBLITZ_BINDIR}" bindir)
kornblitz_under_prefix("${KORNBLITZ_DATADIR}" datadir)
set(program "${bindir}/kornblitz")
set(exec "${program}")
if(exec MATCHES "[ \t\"'\\\\$`]")
    # Exec takes a quoted argument; inside quotes ", `, $ and \ are escaped.
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
endif()

file(READ "${KORNBLITZ_DESKTOP_ENTRY}" entry)
string(REPLACE "\nTryExec=kornblitz\n" "\nTryExec=${program}\n" entry "${entry}")
string(REPLACE "\nExec=kornblitz\n" "\nExec=${exec}\n" entry "${entry}")
get_filename_component(name "${KORNBLITZ_DESKTOP_ENTRY}" NAME)
get_filename_component(built "${KORNBLITZ_DESKTOP_ENTRY}" DIRECTORY)
file(WRITE "${built}/installed/${name}" "${entry}")
file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE FILES "${built}/installed/${name}")
