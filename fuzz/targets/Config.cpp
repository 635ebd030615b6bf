// Fuzz target: the settings file reader on arbitrary text, and the window's remembered shape
// read from the same bytes. A refusal is one line; settings the reader takes are printed as a
// settings file, which must read back to the same settings (the same data file, printed the
// same once more).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/config/ConfigFile.h"
#include "app/config/WindowMemory.h"
#include "fuzz/MemoryFile.h"

namespace {

std::string Printed(const app::config::Settings& settings) {
  std::ostringstream out;
  app::config::PrintConfig(out, settings);
  return out.str();
}

void CheckWindowMemory(const std::uint8_t* data, std::size_t size) {
  const fuzz::MemoryFile file(data, size);
  std::ostringstream messages;
  app::config::ReadWindowMemory(file.Path(), messages);
  const std::string message = messages.str();
  if (!message.empty() && message.find('\n') != message.size() - 1) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckWindowMemory(data, size);

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  app::config::Settings settings;
  try {
    app::config::ReadConfigText(text, "fuzz.toml", settings);
  } catch (const app::config::ConfigError& error) {
    if (std::string_view(error.what()).find('\n') != std::string_view::npos) {
      std::abort();
    }
    return 0;
  }
  const std::string printed = Printed(settings);
  app::config::Settings again;
  try {
    app::config::ReadConfigText(printed, "printed.toml", again);
  } catch (const app::config::ConfigError&) {
    std::abort();
  }
  // The same settings: the data file's name (the one setting of free text) exactly, the rest
  // as printed.
  if (again.Data != settings.Data || Printed(again) != printed) {
    std::abort();
  }
  return 0;
}
