// Fuzz target: the personal records file on arbitrary bytes. A refusal is one line; a table the
// reader takes is written as the game writes it, which must read back to the same table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/config/RecordsFile.h"
#include "fuzz/MemoryFile.h"

namespace {

app::config::RecordsTable Read(const std::uint8_t* data, std::size_t size) {
  const fuzz::MemoryFile file(data, size);
  return app::config::ReadRecords(file.Path());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  app::config::RecordsTable table;
  try {
    table = Read(data, size);
  } catch (const app::config::RecordsError& error) {
    if (std::string_view(error.what()).find('\n') != std::string_view::npos) {
      std::abort();
    }
    return 0;
  }
  const std::string written = app::config::RecordsToml(table);
  try {
    const auto again =
        Read(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
    if (app::config::RecordsToml(again) != written) {
      std::abort();
    }
  } catch (const app::config::RecordsError&) {
    std::abort();
  }
  return 0;
}
