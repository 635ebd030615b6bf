# The Windows build, cross-compiled with MinGW-w64 (platform/windows/Toolchain.cmake): only the
# game, ringroad.exe, linked static (platform/windows/WindowsLibraries.cmake), so that the exe
# and Data.Dat are all a player needs, and the zip a player unpacks.

# The system's layer on Windows is platform/windows/ with the shared part of platform/system/.
target_sources(ringroad_system PRIVATE ${PROJECT_SOURCE_DIR}/platform/system/Utf8Paths.cpp)

# The window's icon and the exe's, drawn by the native data tool.
set(window_icon_bytes ${generated_folder}/app/main/WindowIconBytes.inc)
set(windows_icon ${generated_folder}/ringroad.ico)
add_custom_command(
  OUTPUT ${window_icon_bytes} ${windows_icon}
  COMMAND ${RINGROAD_DATA_TOOL} icon ${PROJECT_BINARY_DIR}/icons --name ringroad
          --window-bytes ${window_icon_bytes} --ico ${windows_icon}
  DEPENDS ${RINGROAD_DATA_TOOL}
  COMMENT "Drawing the icon")
enable_language(RC)
# The exe's icon, manifest and version information.
set(windows_manifest ${generated_folder}/ringroad.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Ringroad.manifest ${windows_manifest} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Ringroad.rc.in ${generated_folder}/ringroad.rc @ONLY)
set_source_files_properties(${generated_folder}/ringroad.rc PROPERTIES
                            OBJECT_DEPENDS "${windows_icon};${windows_manifest}")

file(GLOB main_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/main/*.cpp)
# A windowed program (WIN32): no console opens when it is started by a double click; run from
# a console, it writes there (platform::system::ReachConsole).
add_executable(ringroad WIN32 ${main_sources} ${window_icon_bytes} ${behaviour_stamp}
                        ${generated_folder}/ringroad.rc)
target_include_directories(ringroad PRIVATE ${generated_folder})
target_link_libraries(ringroad PRIVATE ringroad_state ringroad_app ringroad_laps ringroad_config
                                       ringroad_replay ringroad_headless ringroad_sdl)
# One file that needs no DLL beside it.
target_link_options(ringroad PRIVATE -static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)

# The zip a player unpacks: the game, its data, the licence and how to start it.
set(zip_name ringroad-${PROJECT_VERSION}-windows-x86_64)
set(zip_folder ${PROJECT_BINARY_DIR}/${zip_name})
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/${zip_name}.zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:ringroad> ${RINGROAD_DATA_FILE} ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${zip_folder}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/dist/windows/ReadMe.txt ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip_name}.zip --format=zip ${zip_name}
  DEPENDS ringroad ${RINGROAD_DATA_FILE} ${PROJECT_SOURCE_DIR}/LICENSE
          ${PROJECT_SOURCE_DIR}/dist/windows/ReadMe.txt
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "Packing ${zip_name}.zip")
add_custom_target(windows_zip ALL DEPENDS ${PROJECT_BINARY_DIR}/${zip_name}.zip)
