// libpng's errors as text for the one line a refusal gives: its error handler keeps the message
// and long-jumps, its warnings are dropped, and it prints nothing itself.
#pragma once

#include <png.h>

#include <array>
#include <string>

namespace tools::data::pictures {

// libpng's last error text, as the handler keeps it (no allocation inside libpng's call).
using PngProblem = std::array<char, 160>;

// The handlers to give png_create_read_struct or png_create_write_struct, with a PngProblem as
// their error pointer.
[[noreturn]] void KeepPngError(png_structp png, png_const_charp message);
void IgnorePngWarning(png_structp png, png_const_charp message);

// " (what libpng said)", or nothing when it said nothing.
std::string Saying(const PngProblem& problem);

}  // namespace tools::data::pictures
