# SPDX-License-Identifier: GPL-3.0-or-later
# The program's identity on the desktop: the id that names its desktop entry,
# icon and AppStream metadata (and that Qt reports as its desktop file name),
# and the icon rendered from the hand-written SVG at the sizes desktops ask for.

set(KORNBLITZ_DESKTOP_ID io.github.kornblitz.Kornblitz)
set(KORNBLITZ_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KORNBLITZ_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/${KORNBLITZ_DESKTOP_ID}.svg)

find_program(KORNBLITZ_RSVG_CONVERT rsvg-convert)
if(NOT KORNBLITZ_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert (Debian: librsvg2-bin) renders the icon; scripts/setup-debian.sh installs it")
endif()

# Renders the icon's PNGs next to `target` and compiles them into it as
# ":/icon/<n>.png", so that the windows show the same pixels as the menu.
# The PNGs are installed from there (global property KORNBLITZ_ICON_PNGS).
function(kornblitz_add_application_icon target)
    set(pngs)
    foreach(size ${KORNBLITZ_ICON_SIZES})
        set(png ${CMAKE_CURRENT_BINARY_DIR}/icon/${size}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon
            COMMAND ${KORNBLITZ_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${KORNBLITZ_ICON_SVG}
            DEPENDS ${KORNBLITZ_ICON_SVG}
            COMMENT "Rendering the ${size}x${size} icon"
            VERBATIM)
        list(APPEND pngs ${png})
    endforeach()
    qt_add_resources(${target} kornblitz_icon PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${pngs})
    target_compile_definitions(${target} PRIVATE KORNBLITZ_DESKTOP_ID="${KORNBLITZ_DESKTOP_ID}")
    set_property(GLOBAL PROPERTY KORNBLITZ_ICON_PNGS ${pngs})
endfunction()
