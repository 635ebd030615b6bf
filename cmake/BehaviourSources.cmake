# The sources that decide what the game does with a recording's inputs. A recording names the
# hash of these (app/main/BehaviourStamp.h), and --verify proves a race only on the same hash.
#
# In: the machine (platform/, less the two files below); the input adapter (platform/input/);
# the game's layers (resources/, state/, sim/, render/, frontend/ and the top of app/, whose
# state dump the checks hash); and of the headless back end what plays a recording: the virtual
# clock that decides when each input lands between the game's waits (HeadlessBackend), the
# runner that hands each line to the machine (ScriptRunner, with platform/host/PlayerKeys.h, the
# keys a script's player key stands for) and the checks' hashes (Checks).
# Out, since they change nothing a race does or a check sees: the back ends' windows, sound and
# pages; the settings and the program's options; the lap board; reading a script's text
# (Script), finding and writing its files (ScriptFile, ScriptWrites, PngFile); the layer the
# back ends draw over the picture (platform/Overlay.h); and reading files within their caps
# (platform/RegularFile), whose bytes the data's own stamp covers.
#
# tests/layers/BehaviourStampTest.cpp holds the list to the includes: a file a stamped source
# includes is stamped, or is one of ringroad_behaviour_unstamped_includes.
function(ringroad_behaviour_sources out root)
  set(depends CONFIGURE_DEPENDS)
  if(CMAKE_SCRIPT_MODE_FILE)
    set(depends)
  endif()
  file(GLOB found ${depends}
       ${root}/platform/*.h ${root}/platform/*.cpp
       ${root}/platform/input/*.h ${root}/platform/input/*.cpp
       ${root}/resources/*.h ${root}/resources/*.cpp
       ${root}/state/*.h ${root}/state/*.cpp
       ${root}/sim/*.h ${root}/sim/*.cpp
       ${root}/render/*.h ${root}/render/*.cpp
       ${root}/frontend/*.h ${root}/frontend/*.cpp
       ${root}/app/*.h ${root}/app/*.cpp)
  list(REMOVE_ITEM found
       ${root}/platform/Overlay.h
       ${root}/platform/RegularFile.h ${root}/platform/RegularFile.cpp)
  list(APPEND found
       ${root}/platform/host/PlayerKeys.h
       ${root}/platform/headless/Checks.h ${root}/platform/headless/Checks.cpp
       ${root}/platform/headless/HeadlessBackend.h ${root}/platform/headless/HeadlessBackend.cpp
       ${root}/platform/headless/ScriptRunner.h ${root}/platform/headless/ScriptRunner.cpp)
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The project's files that stamped sources include and that decide nothing in a race, each for
# the reason above: the script's text as read, a shot's file, the system's files by path, the
# layer over the picture, files read within their caps.
function(ringroad_behaviour_unstamped_includes out)
  set(${out}
      platform/headless/Script.h
      platform/headless/PngFile.h
      platform/system/System.h
      platform/Overlay.h
      platform/RegularFile.h
      PARENT_SCOPE)
endfunction()
