# cmake -DROOT=SOURCES -DOUT=HEADER -P BehaviourStamp.cmake: writes the header naming the hash
# of the behaviour's sources (their paths under ROOT and their bytes), first 16 hex digits of
# SHA-256, rewritten only when it changes.
include(${CMAKE_CURRENT_LIST_DIR}/BehaviourSources.cmake)
ringroad_behaviour_sources(sources ${ROOT})
set(all "")
foreach(source ${sources})
  file(RELATIVE_PATH name ${ROOT} ${source})
  file(SHA256 ${source} digest)
  string(APPEND all "${name} ${digest}\n")
endforeach()
string(SHA256 stamp "${all}")
string(SUBSTRING ${stamp} 0 16 stamp)
set(text "// Made by cmake/BehaviourStamp.cmake: the hash of the sources that decide the game's behaviour.
#pragma once

#include <cstdint>

namespace app {

inline constexpr std::uint64_t kBehaviourStamp = 0x${stamp}ull;

}  // namespace app
")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
