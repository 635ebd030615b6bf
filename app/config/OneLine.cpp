// Escaping control characters out of a message.
#include "app/config/OneLine.h"

#include <array>
#include <cstdio>

namespace app::config {

// Copies the text byte by byte and swaps each control byte for a visible escape; bytes from 0x80
// up, and so UTF-8 text, pass through unchanged.
std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, a byte such as 0xC3 is negative and would count as below 0x20 without
    // this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      // Room for four characters and the closing zero: byte 0x1B becomes \x1B.
      std::array<char, 5> escape{};
      std::snprintf(escape.data(), escape.size(), "\\x%02X", byte);
      line += escape.data();
    } else {
      line += c;
    }
  }
  return line;
}

}  // namespace app::config
