# What `cmake --install` puts where (GNUInstallDirs paths under CMAKE_INSTALL_PREFIX), and the
# Debian package CPack makes of it.

set(ringroad_docdir ${CMAKE_INSTALL_DATADIR}/doc/ringroad)

install(TARGETS ringroad ringroad-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/Data.Dat DESTINATION ${CMAKE_INSTALL_DATADIR}/ringroad)
install(DIRECTORY ${icon_folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES dist/${RINGROAD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${RINGROAD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog go in compressed, as a desktop's manual reader expects them.
find_program(GZIP gzip REQUIRED)
set(compressed_docs)
foreach(source ringroad.6 ringroad-data.1 changelog)
  set(compressed ${PROJECT_BINARY_DIR}/dist/${source}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/dist
    COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/dist/${source} > ${compressed}
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/${source}
    COMMENT "Compressing ${source}")
  list(APPEND compressed_docs ${compressed})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES ${PROJECT_BINARY_DIR}/dist/ringroad.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/dist/ringroad-data.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/dist/changelog.gz dist/copyright DESTINATION ${ringroad_docdir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ringroad)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Ringroad authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pseudo-3D racing game: ten rivals, nine laps, six circuits")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Ringroad is a single-player racing game seen from the driver's seat: eleven\n"
    "cars, nine laps of one of six circuits, with a rear-view mirror, a circuit map\n"
    "and an engine note. Its game code runs on a model of an MS-DOS-era PC with a\n"
    "VGA card; it plays in a window or full screen, with the keyboard, the mouse or\n"
    "a gamepad.")
set(CPACK_PACKAGE_FILE_NAME ringroad_${PROJECT_VERSION}_${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(RINGROAD_MAINTAINER "Ringroad authors <ringroad@example.org>"
    CACHE STRING "The Debian package's Maintainer field")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${RINGROAD_MAINTAINER})
# dpkg-shlibdeps reads the binaries and names the libraries they need (SDL2, libpng, ...).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
include(CPack)
