# Installing and packaging: `cmake --install build --prefix P` lays out
#   P/bin/verapolo
#   P/lib/verapolo/libverapolo-vision.so  the camera module, loaded when a camera is first needed
#   P/share/verapolo/                     the assets root with the shipped database
#   P/share/applications/ID.desktop       the menu entry
#   P/share/metainfo/ID.metainfo.xml      what software centres show
#   P/share/icons/hicolor/*/apps/ID.png   the icon at several sizes, and scalable/apps/ID.svg
# and `cpack -G DEB` (in the build folder) makes verapolo_VERSION_ARCH.deb of the same files under /usr.
include(GNUInstallDirs)

set(VERAPOLO_APP_ID "be.verapolo.Verapolo" CACHE STRING "Reverse-domain id of the desktop entry, icon and metainfo")
set(VERAPOLO_HOMEPAGE_URL "https://verapolo.be" CACHE STRING "The game's web page, named in the metainfo")
set(VERAPOLO_SCREENSHOT_URL "https://verapolo.be/screenshots" CACHE STRING
    "Where the metainfo's screenshots (main-menu.png, players.png, board.png) are published")
set(VERAPOLO_PROJECT_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence expression for the metainfo")
set(VERAPOLO_RELEASE_DATE "2026-12-23" CACHE STRING "Date of this version's release (yyyy-mm-dd)")

set(desktop_dir "${CMAKE_BINARY_DIR}/desktop")
configure_file("${CMAKE_SOURCE_DIR}/packaging/verapolo.desktop.in" "${desktop_dir}/${VERAPOLO_APP_ID}.desktop" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/verapolo.metainfo.xml.in"
               "${desktop_dir}/${VERAPOLO_APP_ID}.metainfo.xml" @ONLY)

# The icon comes from the art set's SVG, drawn at each size the icon theme looks for.
set(icon_svg "${CMAKE_BINARY_DIR}/art/svg/sprite_app_icon.svg")
set(icon_sizes 16 24 32 48 64 128 256 512)
set(icon_outputs "")
set(icon_commands "")
foreach(size ${icon_sizes})
  set(png "${desktop_dir}/icons/hicolor/${size}x${size}/apps/${VERAPOLO_APP_ID}.png")
  list(APPEND icon_outputs "${png}")
  list(APPEND icon_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory "${desktop_dir}/icons/hicolor/${size}x${size}/apps"
    COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size} -o "${png}" "${icon_svg}")
endforeach()
set(icon_scalable "${desktop_dir}/icons/hicolor/scalable/apps/${VERAPOLO_APP_ID}.svg")
add_custom_command(
  OUTPUT ${icon_outputs} "${icon_scalable}"
  ${icon_commands}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${desktop_dir}/icons/hicolor/scalable/apps"
  COMMAND ${CMAKE_COMMAND} -E copy "${icon_svg}" "${icon_scalable}"
  DEPENDS "${CMAKE_BINARY_DIR}/art/sprites.stamp"
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${icon_outputs} "${icon_scalable}")
add_dependencies(desktop_icons art_sprites)

install(TARGETS verapolo RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# Where app/InstallLayout looks for it: ../lib/verapolo from the program's bin/.
install(TARGETS verapolo_vision_module LIBRARY DESTINATION "lib/verapolo")
# The whole assets root; the program finds it as ../share/verapolo from its own bin/.
install(DIRECTORY "${VERAPOLO_ASSETS_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/verapolo"
        PATTERN "*.stamp" EXCLUDE)
install(FILES "${desktop_dir}/${VERAPOLO_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${desktop_dir}/${VERAPOLO_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${desktop_dir}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")

# The Debian package. Library dependencies are read off the binary and the
# camera module by dpkg-shlibdeps; the fonts and the browser opener are files, not libraries, so they are named,
# and so is libcurl, which the program opens on its first web request instead of linking it.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "verapolo")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Verapolo team")
set(CPACK_PACKAGE_CONTACT "The Verapolo team <info@verapolo.be>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learning board game for primary-school children (Dutch)")
set(CPACK_PACKAGE_DESCRIPTION
    "Verapolo is a board game for one to four players in which every landing brings a question of maths, language, the world around us or French, fit for each child's school grade. It has a practice run, a scoreboard with medals, read-aloud for the youngest and parents' settings.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VERAPOLO_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, fonts-sil-andika, fonts-quicksand, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-color-emoji, fonts-symbola, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
