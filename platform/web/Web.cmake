# The browser's build, with emscripten: the page (build/web/: the js, the wasm, Data.Dat
# preloaded, index.html) and a node build of the headless back end that plays scripts as the
# native one does. Data.Dat comes from the native build: RINGROAD_DATA_FILE names it.
set(RINGROAD_DATA_FILE "" CACHE FILEPATH "The Data.Dat the page preloads")
set(RINGROAD_WEB_DIR "${PROJECT_BINARY_DIR}/page" CACHE PATH "Where the page is written")
if(NOT EXISTS "${RINGROAD_DATA_FILE}")
  message(FATAL_ERROR "RINGROAD_DATA_FILE must name a Data.Dat (build the native one first)")
endif()

# The header-only libraries from the system, without putting the system's include folder (and
# its C library headers) on emscripten's path.
set(web_include ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${web_include})
foreach(header_folder CLI nlohmann)
  file(CREATE_LINK /usr/include/${header_folder} ${web_include}/${header_folder} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(ringroad_options SYSTEM INTERFACE ${web_include})

# C++ exceptions carry the game's errors and its close request.
target_compile_options(ringroad_options INTERFACE -fexceptions)
target_link_options(ringroad_options INTERFACE -fexceptions)

# The page. Its waits suspend the game's stack and return to the browser (asyncify).
# It records every session the player drives, and its recordings name the build as the native
# game's do.
add_executable(ringroad-page app/main/wasm/WebMain.cpp app/main/wasm/PageRecords.cpp
                             app/main/GameStart.cpp app/main/BuildStamp.cpp app/main/ExitCodes.cpp
                             ${behaviour_stamp})
target_include_directories(ringroad-page PRIVATE ${generated_folder})
target_link_libraries(ringroad-page PRIVATE ringroad_app ringroad_laps ringroad_replay ringroad_web)
set_target_properties(ringroad-page PROPERTIES OUTPUT_NAME ringroad SUFFIX .js
                                               RUNTIME_OUTPUT_DIRECTORY ${RINGROAD_WEB_DIR})
# The page's scripts, each its own --pre-js (SHELL: keeps CMake from merging the repeated flag).
set(page_js ${PROJECT_SOURCE_DIR}/platform/web/Page.js
            ${PROJECT_SOURCE_DIR}/platform/web/TouchControls.js
            ${PROJECT_SOURCE_DIR}/platform/web/TiltSteering.js)
list(TRANSFORM page_js PREPEND "SHELL:--pre-js " OUTPUT_VARIABLE page_js_options)
target_link_options(ringroad-page PRIVATE
  -sENVIRONMENT=web -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1 -sMALLOC=emmalloc ${page_js_options} --preload-file ${RINGROAD_DATA_FILE}@/Data.Dat)
set_property(TARGET ringroad-page APPEND PROPERTY LINK_DEPENDS ${page_js} ${RINGROAD_DATA_FILE})
# The page's index.html (with its loader) and service worker, stamped with the files' sizes
# and content hashes once they are linked; the manifest and the icons beside them.
set(RINGROAD_PAGE_ICONS "" CACHE PATH "The folder of the page's icon-N.png (ringroad-data icon --page)")
if(NOT EXISTS "${RINGROAD_PAGE_ICONS}/icon-192.png")
  message(FATAL_ERROR "RINGROAD_PAGE_ICONS must name the page's icons (build the native page_icons first)")
endif()
set(web_source ${PROJECT_SOURCE_DIR}/platform/web)
set(page_icons ${RINGROAD_PAGE_ICONS}/icon-192.png ${RINGROAD_PAGE_ICONS}/icon-512.png)
add_custom_command(
  OUTPUT ${RINGROAD_WEB_DIR}/index.html ${RINGROAD_WEB_DIR}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${web_source} -DWEB_DIR=${RINGROAD_WEB_DIR}
          -P ${web_source}/StampPage.cmake
  COMMAND ${CMAKE_COMMAND} -E copy ${web_source}/manifest.webmanifest ${page_icons}
          ${RINGROAD_WEB_DIR}/
  DEPENDS ringroad-page ${web_source}/StampPage.cmake ${web_source}/index.html
          ${web_source}/Loader.js ${web_source}/ServiceWorker.js
          ${web_source}/manifest.webmanifest ${page_icons})
add_custom_target(web_page_html ALL DEPENDS ${RINGROAD_WEB_DIR}/index.html)

# The headless back end under node, on the real file system.
add_executable(ringroad-node app/main/wasm/NodeMain.cpp app/main/GameStart.cpp
                            app/main/ExitCodes.cpp)
target_link_libraries(ringroad-node PRIVATE ringroad_state ringroad_app ringroad_laps ringroad_headless)
target_link_options(ringroad-node PRIVATE
  -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
  -sWASM_ASYNC_COMPILATION=0)
