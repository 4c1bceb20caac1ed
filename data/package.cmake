# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder writes
# kornblitz_<version>_<arch>.deb. Its dependencies are what dpkg-shlibdeps
# finds in the binary plus what the program loads at run time without the
# linker knowing.
set(CPACK_PACKAGE_NAME kornblitz)
set(CPACK_PACKAGE_VENDOR Kornblitz)
set(CPACK_PACKAGE_CONTACT "Kornblitz <kornblitz@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "player config editor for Medal of Honor under Wine")
set(CPACK_PACKAGE_DESCRIPTION
    "Kornblitz writes unnamedsoldier.cfg, the player config of Medal of Honor:\n\
Allied Assault, Spearhead and Breakthrough, for the game running in a Wine\n\
prefix: frame rate, network rates, mouse, graphics, resolution, key bindings,\n\
voice messages, aliases and the player model, with a live preview of the file,\n\
backups and add-on packs. Its interface is German.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# "games" is for packages that ship a game; this one sets one up.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Loaded at run time: the German texts of Qt's standard buttons ("Ja",
# "Nein"), the metric-compatible "Arial". Qt's X11 platform plugin comes with
# libqt6gui6, which dpkg-shlibdeps finds; its Wayland plugin is a package of
# its own, without which a Wayland session runs the program through XWayland
# or, without that, not at all.
set(runtime_depends qt6-translations-l10n fonts-liberation)
set(runtime_recommends qt6-wayland)
# Sound cues: the cue player opens PulseAudio's simple API and libsndfile at
# run time (dlopen), so dpkg-shlibdeps cannot see them. Without them the
# program still runs and sounds the alert instead of a cue. They play through
# the desktop's PulseAudio server (PipeWire's or PulseAudio's own).
list(APPEND runtime_recommends libpulse0 libsndfile1)
list(APPEND runtime_recommends "pipewire-pulse | pulseaudio")
list(JOIN runtime_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN runtime_recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)

include(CPack)
