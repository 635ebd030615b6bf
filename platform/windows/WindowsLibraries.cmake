# The Windows build's libraries, before the layers link them: SDL2 built static from source
# (platform/windows/BuildSdl2.sh), and the header-only libraries from the system. The native
# build's data tool draws the icon and compiles Data.Dat: RINGROAD_DATA_TOOL and
# RINGROAD_DATA_FILE name them (platform/windows/Windows.cmake uses them).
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

# The window's layer links SDL2::SDL2, here the static library.
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()
