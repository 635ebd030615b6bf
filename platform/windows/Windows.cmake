# The Windows build, cross-compiled with MinGW-w64 (platform/windows/Toolchain.cmake): only the
# game, ringroad.exe, linked static with SDL2 built from source (platform/windows/BuildSdl2.sh),
# so that the exe and Data.Dat are all a player needs. The native build's data tool draws the
# icon and compiles Data.Dat: RINGROAD_DATA_TOOL and RINGROAD_DATA_FILE name them.
set(RINGROAD_DATA_TOOL "" CACHE FILEPATH "The native build's ringroad-data")
set(RINGROAD_DATA_FILE "" CACHE FILEPATH "The native build's Data.Dat")
set(RINGROAD_SDL2_PREFIX "" CACHE PATH "Where BuildSdl2.sh installed SDL2 for Windows")
foreach(needed RINGROAD_DATA_TOOL RINGROAD_DATA_FILE RINGROAD_SDL2_PREFIX)
  if(NOT EXISTS "${${needed}}")
    message(FATAL_ERROR "${needed} must name the native build's file (see `make windows`)")
  endif()
endforeach()

# The header-only libraries from the system, without the system's include folder (and its C
# library headers) on the cross compiler's path.
set(windows_include ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${windows_include})
foreach(header_folder CLI nlohmann toml++)
  file(CREATE_LINK /usr/include/${header_folder} ${windows_include}/${header_folder} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
add_library(tomlplusplus::tomlplusplus INTERFACE IMPORTED)
target_compile_definitions(tomlplusplus::tomlplusplus INTERFACE TOML_HEADER_ONLY=1)
target_include_directories(ringroad_options SYSTEM INTERFACE ${windows_include})

list(APPEND CMAKE_FIND_ROOT_PATH ${RINGROAD_SDL2_PREFIX})
find_package(SDL2 CONFIG REQUIRED PATHS ${RINGROAD_SDL2_PREFIX} NO_DEFAULT_PATH)
# The game has a main() of its own and starts SDL itself.
target_compile_definitions(ringroad_options INTERFACE SDL_MAIN_HANDLED)

ringroad_library(ringroad_sdl platform/sdl ringroad_platform ringroad_host ringroad_picture
                 ringroad_system SDL2::SDL2-static)
ringroad_library(ringroad_replay platform/replay ringroad_headless ringroad_input)
ringroad_library(ringroad_config app/config ringroad_sdl ringroad_frontend
                 tomlplusplus::tomlplusplus)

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
add_executable(ringroad WIN32 ${main_sources} ${window_icon_bytes} ${generated_folder}/ringroad.rc)
target_include_directories(ringroad PRIVATE ${generated_folder})
target_link_libraries(ringroad PRIVATE ringroad_state ringroad_app ringroad_config ringroad_replay
                                       ringroad_headless ringroad_sdl)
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
