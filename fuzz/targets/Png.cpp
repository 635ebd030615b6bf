// Fuzz target: the PNG reader of `ringroad-data pack` on arbitrary file bytes. A picture it
// accepts is written as PNG again and must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "fuzz/MemoryFile.h"
#include "tools/data/pictures/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::MemoryFile file(data, size);
  tools::data::pictures::Picture picture;
  try {
    picture = tools::data::pictures::ReadPng(file.Path(), "FUZZ.PCX");
  } catch (const std::runtime_error&) {
    return 0;
  }
  const fuzz::MemoryFile again;
  tools::data::pictures::WritePng(again.Path(), picture);
  const tools::data::pictures::Picture back =
      tools::data::pictures::ReadPng(again.Path(), "FUZZ.PCX");
  if (back.Pixels != picture.Pixels || back.Colours != picture.Colours) {
    std::abort();
  }
  return 0;
}
