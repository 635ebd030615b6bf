# The project's layers, and the one table that says which includes which. Each folder of the game
# is a layer with a library of its own; a layer's sources include only the layers its line names,
# and its library links exactly those. The libraries, their links, the test suites' links and
# the include check (tests/layers, from the generated LayerTable.inc) all come from this table.
#
# ringroad_layer(FOLDER [LIBRARY NAME] [HEADERS_ONLY] [INCLUDES FOLDER...] [LINKS TARGET...]
#                [ONLY native|page|windows...])
#   LIBRARY  the static library made of FOLDER's sources (and of its subfolders that are no layer
#            of their own); a layer without one is a folder of programs, which name their own
#            sources.
#   HEADERS_ONLY the layer is plain data in headers: its library is an interface library, and a
#            .cpp file in it is an error, as a layer with a library and no .cpp file is.
#   INCLUDES the layers FOLDER's sources may include, besides itself.
#   LINKS    what else the library links: other projects' libraries.
#   ONLY     made only in the builds named: the native one, the page's (emscripten), the Windows
#            one (cross-compiled).
set_property(GLOBAL PROPERTY ringroad_layers "")

function(ringroad_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "HEADERS_ONLY" "LIBRARY" "INCLUDES;LINKS;ONLY")
  string(MAKE_C_IDENTIFIER "${folder}" key)
  set_property(GLOBAL APPEND PROPERTY ringroad_layers ${folder})
  set_property(GLOBAL PROPERTY ringroad_layer_${key}_library "${arg_LIBRARY}")
  set_property(GLOBAL PROPERTY ringroad_layer_${key}_includes "${arg_INCLUDES}")
  set_property(GLOBAL PROPERTY ringroad_layer_${key}_links "${arg_LINKS}")
  set_property(GLOBAL PROPERTY ringroad_layer_${key}_only "${arg_ONLY}")
  set_property(GLOBAL PROPERTY ringroad_layer_${key}_headers_only "${arg_HEADERS_ONLY}")
endfunction()

# The machine and what sits beside it: the input adapter between a back end and the machine's
# inputs, the picture writer, the back ends and what the real-time ones share.
ringroad_layer(platform LIBRARY ringroad_platform)
# What the operating system gives (the folders of the player's files, file names, the command
# line, the console), which any layer may use: its header and shared part, with the POSIX side
# in posix/ or the Windows side in platform/windows/, one library either way.
ringroad_layer(platform/system LIBRARY ringroad_system ONLY native page)
ringroad_layer(platform/windows LIBRARY ringroad_system INCLUDES platform/system
               LINKS shell32 ole32 uuid ONLY windows)
ringroad_layer(platform/input LIBRARY ringroad_input INCLUDES platform)
ringroad_layer(platform/picture LIBRARY ringroad_picture INCLUDES platform platform/system)
ringroad_layer(platform/host LIBRARY ringroad_host INCLUDES platform)
ringroad_layer(platform/headless LIBRARY ringroad_headless
               INCLUDES platform platform/picture platform/host platform/system)
ringroad_layer(platform/sdl LIBRARY ringroad_sdl
               INCLUDES platform platform/host platform/picture platform/system
               LINKS SDL2::SDL2 ONLY native windows)
ringroad_layer(platform/web LIBRARY ringroad_web INCLUDES platform platform/host platform/headless
               ONLY page)
# The recorder and the window's replay play recordings, which are headless scripts; the page
# records into its own memory.
ringroad_layer(platform/replay LIBRARY ringroad_replay
               INCLUDES platform platform/input platform/headless platform/system
               ONLY native windows page)
# The game, from its data up to its main routine. The game's state holds the input adapter.
ringroad_layer(resources LIBRARY ringroad_resources INCLUDES platform platform/system)
ringroad_layer(state LIBRARY ringroad_state HEADERS_ONLY INCLUDES platform platform/input resources)
ringroad_layer(sim LIBRARY ringroad_sim INCLUDES platform resources state)
ringroad_layer(render LIBRARY ringroad_render INCLUDES platform resources state sim)
ringroad_layer(frontend LIBRARY ringroad_frontend INCLUDES platform resources state)
ringroad_layer(app LIBRARY ringroad_app INCLUDES platform resources state sim render frontend
               LINKS nlohmann_json::nlohmann_json)
# The races followed from outside the machine: lap times, the lap board, what betters a record.
ringroad_layer(app/laps LIBRARY ringroad_laps INCLUDES platform platform/input resources state
               LINKS nlohmann_json::nlohmann_json)
ringroad_layer(app/config LIBRARY ringroad_config
               INCLUDES platform platform/sdl platform/system frontend app/laps
               LINKS tomlplusplus::tomlplusplus ONLY native windows)
# The programs: the game picks its back end; the data compiler stands on the resources.
ringroad_layer(app/main
               INCLUDES platform platform/input platform/headless platform/sdl platform/web
                        platform/replay platform/system state frontend app app/laps app/config)
ringroad_layer(tools/data LIBRARY ringroad_datatool INCLUDES platform resources LINKS PNG::PNG
               ONLY native)
ringroad_layer(tools/data/main INCLUDES tools/data)

get_property(ringroad_layer_folders GLOBAL PROPERTY ringroad_layers)

# FOLDER's sources: its .cpp files and those of its subfolders that are no layer of their own.
function(ringroad_layer_sources folder out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(sources)
  foreach(source ${found})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    set(owner "")
    foreach(candidate ${ringroad_layer_folders})
      string(LENGTH "${candidate}" length)
      string(LENGTH "${owner}" owner_length)
      if(relative MATCHES "^${candidate}/" AND length GREATER owner_length)
        set(owner ${candidate})
      endif()
    endforeach()
    if(owner STREQUAL folder)
      list(APPEND sources ${source})
    endif()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The libraries of this build, each linking the layers it includes and what else it names.
if(EMSCRIPTEN)
  set(ringroad_build page)
elseif(WIN32)
  set(ringroad_build windows)
else()
  set(ringroad_build native)
endif()
foreach(folder ${ringroad_layer_folders})
  string(MAKE_C_IDENTIFIER "${folder}" key)
  get_property(library GLOBAL PROPERTY ringroad_layer_${key}_library)
  get_property(includes GLOBAL PROPERTY ringroad_layer_${key}_includes)
  get_property(links GLOBAL PROPERTY ringroad_layer_${key}_links)
  get_property(only GLOBAL PROPERTY ringroad_layer_${key}_only)
  get_property(headers_only GLOBAL PROPERTY ringroad_layer_${key}_headers_only)
  if(NOT library OR (only AND NOT ringroad_build IN_LIST only))
    continue()
  endif()
  ringroad_layer_sources(${folder} sources)
  if(headers_only AND sources)
    message(FATAL_ERROR "${folder}/ is a layer of headers only but holds .cpp files: ${sources}")
  elseif(NOT headers_only AND NOT sources)
    message(FATAL_ERROR "${folder}/ is a layer with a library but holds no .cpp file")
  endif()
  set(layer_libraries)
  foreach(included ${includes})
    string(MAKE_C_IDENTIFIER "${included}" included_key)
    get_property(included_library GLOBAL PROPERTY ringroad_layer_${included_key}_library)
    if(NOT included_library)
      message(FATAL_ERROR "${folder}/ includes ${included}/, which has no library to link")
    endif()
    # A layer that is another folder's other half (platform/windows/) shares its library.
    if(NOT included_library STREQUAL library)
      list(APPEND layer_libraries ${included_library})
    endif()
  endforeach()
  if(headers_only)
    add_library(${library} INTERFACE)
    target_link_libraries(${library} INTERFACE ringroad_options ${layer_libraries} ${links})
  else()
    add_library(${library} STATIC ${sources})
    target_link_libraries(${library} PUBLIC ringroad_options ${layer_libraries} ${links})
  endif()
endforeach()

# The include check's copy of the table: each layer's folder and the folders it may include.
set(layer_table "")
foreach(folder ${ringroad_layer_folders})
  string(MAKE_C_IDENTIFIER "${folder}" key)
  get_property(includes GLOBAL PROPERTY ringroad_layer_${key}_includes)
  set(quoted "")
  foreach(included ${includes})
    string(APPEND quoted " \"${included}\",")
  endforeach()
  string(APPEND layer_table "{\"${folder}\", {${quoted}}},\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/tests/layers/LayerTable.inc
     CONTENT "${layer_table}")
