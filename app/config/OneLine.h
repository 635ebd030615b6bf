// What a settings file quotes back in a message (a key, a value, the TOML reader's view of a
// broken line) may hold line breaks and other control characters; a message keeps to one line
// by showing them escaped.
#pragma once

#include <string>
#include <string_view>

namespace app::config {

// `text` with each control character written as \n, \r, \t or \xNN.
std::string OneLine(std::string_view text);

}  // namespace app::config
