// Keeping libpng's error text instead of letting it print.
#include "tools/data/pictures/PngProblem.h"

#include <cstdio>

namespace tools::data::pictures {

void KeepPngError(png_structp png, png_const_charp message) {
  auto* problem = static_cast<PngProblem*>(png_get_error_ptr(png));
  std::snprintf(problem->data(), problem->size(), "%s", message);
  png_longjmp(png, 1);
}

// What libpng warns of (a colour profile it knows to be off, say) never stops a picture.
void IgnorePngWarning(png_structp, png_const_charp) {}

std::string Saying(const PngProblem& problem) {
  return problem[0] == '\0' ? std::string() : " (" + std::string(problem.data()) + ")";
}

}  // namespace tools::data::pictures
