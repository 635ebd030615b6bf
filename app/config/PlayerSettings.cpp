// Putting the player's settings together at start-up.
#include "app/config/PlayerSettings.h"

#include <ostream>

#include "app/config/ConfigFile.h"
#include "app/config/WindowMemory.h"
#include "app/config/GameFiles.h"

namespace app::config {

// Builds the settings in two steps that must keep their order. LoadSettings reads the file over
// the defaults; UseWindowMemory then fills in scale and full screen where their Given flags are
// still false. A caller with command line values must therefore set those flags between the two
// calls.
Settings LoadSettings(const std::filesystem::path& configFile) {
  Settings settings;
  const bool given = !configFile.empty();
  ReadConfigFile(given ? configFile : DefaultConfigFile(), !given, settings);
  return settings;
}

void UseWindowMemory(Settings& settings, std::ostream& messages) {
  const std::filesystem::path file = WindowMemoryFile();
  if (const auto shape = ReadWindowMemory(file, messages)) {
    if (!settings.ScaleGiven) {
      settings.Window.WindowScale = shape->Scale;
    }
    if (!settings.FullscreenGiven) {
      settings.Window.Fullscreen = shape->Fullscreen;
    }
  }
  // The callback outlives this call: it holds its own copy of the path, but only a reference to
  // the stream, which must live as long as the callback.
  settings.Window.RememberWindow = [file, &messages](const platform::sdl::WindowShape& shape) {
    WriteWindowMemory(file, shape, messages);
  };
}

}  // namespace app::config
