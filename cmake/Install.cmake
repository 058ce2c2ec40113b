# What `cmake --install` puts where, and the Debian package that `cpack -G DEB` makes of the same files.
#
# The programs look for their resources in ../share/vorlan from their own folder, so the folders are written here by
# name rather than taken from GNUInstallDirs: a distribution's choice of another data folder would leave the game
# blind.

# Where the programs go is known only once the prefix is, at install time. Under /usr and /usr/local the game goes
# where the system keeps its games and the ranking server where it keeps the programs of its services, both on the
# PATH of those who use them; under any other prefix, such as ~/.local, both go to bin, the one on the user's PATH.
install(CODE [[
    if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$")
        set(VORLAN_GAME_DIR games)
        set(VORLAN_SERVER_DIR sbin)
    else()
        set(VORLAN_GAME_DIR bin)
        set(VORLAN_SERVER_DIR bin)
    endif()
]])
install(TARGETS vorlan RUNTIME DESTINATION \${VORLAN_GAME_DIR})
install(TARGETS vorlan-ranking RUNTIME DESTINATION \${VORLAN_SERVER_DIR})
install(DIRECTORY ${VORLAN_SHARE_DIR}/ DESTINATION share/vorlan PATTERN icons EXCLUDE)
# The baker paints the desktop's icons beside the game's own pictures, already laid out as the icon theme wants.
install(DIRECTORY ${VORLAN_SHARE_DIR}/icons/ DESTINATION share/icons)
# The menu entry and the service name their programs by full path, which is known only once the prefix is.
install(CODE "
    set(VORLAN_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/\${VORLAN_GAME_DIR}/vorlan\")
    set(VORLAN_RANKING_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/\${VORLAN_SERVER_DIR}/vorlan-ranking\")
    configure_file(${PROJECT_SOURCE_DIR}/packaging/vorlan.desktop.in ${PROJECT_BINARY_DIR}/packaging/vorlan.desktop
                   @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/vorlan-ranking.service.in
                   ${PROJECT_BINARY_DIR}/packaging/vorlan-ranking.service @ONLY)
    file(INSTALL ${PROJECT_BINARY_DIR}/packaging/vorlan.desktop
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
    file(INSTALL ${PROJECT_BINARY_DIR}/packaging/vorlan-ranking.service
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/lib/systemd/system\")
")

# What a software centre lists. Its screenshots are the README's, which whoever publishes the game puts under the
# homepage's screenshots/.
set(VORLAN_HOMEPAGE "https://vorlan.invalid" CACHE STRING "The game's home page, which holds its screenshots/")
configure_file(packaging/vorlan.metainfo.xml.in packaging/org.vorlan.vorlan.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/org.vorlan.vorlan.metainfo.xml DESTINATION share/metainfo)

# The manual pages and the changelog, compressed as Debian has them, without a time in them to keep the package
# the same from build to build.
set(VORLAN_PACKAGE_CONTACT "The Vorlan developers <developers@vorlan.invalid>"
    CACHE STRING "The Debian package's maintainer, a name and an address in angle brackets")
configure_file(packaging/changelog.in packaging/changelog @ONLY)
set(compressed)
foreach(page packaging/man/vorlan.6 packaging/man/vorlan-ranking.8 ${PROJECT_BINARY_DIR}/packaging/changelog)
    cmake_path(ABSOLUTE_PATH page)
    cmake_path(GET page FILENAME name)
    add_custom_command(OUTPUT packaging/${name}.gz COMMAND sh -c "gzip -9n <'${page}' >'${name}.gz'"
                       WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging DEPENDS ${page} VERBATIM)
    list(APPEND compressed ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
endforeach()
add_custom_target(packaging ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/packaging/vorlan.6.gz DESTINATION share/man/man6)
install(FILES ${PROJECT_BINARY_DIR}/packaging/vorlan-ranking.8.gz DESTINATION share/man/man8)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION share/doc/vorlan)
# The ranking service's environment file, for its host to copy into /etc/default.
install(FILES packaging/vorlan-ranking.env DESTINATION share/doc/vorlan/examples)

# Who may copy what: the game's own files and what it carries from others.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/vorlan)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlan)
set(CPACK_PACKAGE_VENDOR "The Vorlan developers")
set(CPACK_PACKAGE_CONTACT "${VORLAN_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian shows the description as it is written, so its lines are kept short.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Defend a white star in a cave of coloured cloud. Stones spiral in, ice"
       "blocks and meteors fly straight, ships hover and shoot, and ringed planets"
       "must never be touched. Swipe across what comes to hit it, tap it to shoot,"
       "chain combos into a multiplier and fill the combo meter for a slow-motion"
       "bonus wave."
       ""
       "Five nebulas, bosses, a coin store, 250 missions, an online ranking, a"
       "tutorial and eight languages. The package also brings the ranking's server"
       "and a service to run it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The linked libraries come from dpkg-shlibdeps. What the programs open by name only, it cannot see: the typefaces,
# the GL libraries and drivers that SDL and libepoxy load (GLX on X11, EGL elsewhere), libcurl, which the game opens
# with its first request, and the certificates that the ranking's TLS checks against. The pictures are compressed
# already, so gzip packs them nearly as small as xz, and six times faster.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-play, fonts-mplus, fonts-wqy-microhei, fonts-noto-core, libgl1, libglx-mesa0, libegl1, libgles2, \
libegl-mesa0, libgl1-mesa-dri, libcurl4, ca-certificates")
include(CPack)
