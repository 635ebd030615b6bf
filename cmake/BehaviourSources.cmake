# The sources that decide what the game does with its inputs: the machine, the game's layers,
# the input adapter and the script runner that replays recordings. A recording names the hash
# of these (app/main/BehaviourStamp.h); the back ends' windows, sound and pages, the settings,
# the program's own options and the lap board are left out, since they change nothing a
# recording's checks see.
function(ringroad_behaviour_sources out root)
  set(depends CONFIGURE_DEPENDS)
  if(CMAKE_SCRIPT_MODE_FILE)
    set(depends)
  endif()
  file(GLOB found ${depends}
       ${root}/platform/*.h ${root}/platform/*.cpp
       ${root}/platform/input/*.h ${root}/platform/input/*.cpp
       ${root}/platform/headless/*.h ${root}/platform/headless/*.cpp
       ${root}/resources/*.h ${root}/resources/*.cpp
       ${root}/state/*.h ${root}/state/*.cpp
       ${root}/sim/*.h ${root}/sim/*.cpp
       ${root}/render/*.h ${root}/render/*.cpp
       ${root}/frontend/*.h ${root}/frontend/*.cpp
       ${root}/app/*.h ${root}/app/*.cpp)
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
