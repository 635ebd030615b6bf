// ringroad-data: builds, checks, unpacks and packs the game's Data.Dat, and draws its icon.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/data/archive/ArchiveWriter.h"
#include "tools/data/archive/FileBytes.h"
#include "tools/data/archive/MemberSet.h"
#include "tools/data/archive/Unpack.h"
#include "tools/data/archive/Validate.h"
#include "tools/data/icon/Files.h"
#include "tools/data/icon/WindowsIcon.h"

namespace {

namespace archive = tools::data::archive;

// The exit status for a command line that can't be parsed, distinct from the 1 given when a
// command itself fails.
constexpr int kUsageError = 2;

// Builds the archive from the sources; members not made yet are reported and left out, so that
// the build goes on while the art and the circuits are being written. `verbose` lists each
// circuit's figures and each member's size.
int Build(const std::filesystem::path& out, const std::filesystem::path& sources, bool verbose) {
  // An exception from here or from the steps below is left to main, which turns it into one line
  // and status 1.
  const archive::MemberSet set = archive::MakeMembers(sources);
  if (verbose) {
    for (const std::string& summary : set.CircuitSummaries) {
      std::cout << summary << "\n";
    }
    for (const tools::data::pictures::RawMember& member : set.Members) {
      std::cout << member.Name << " " << member.Bytes.size() << " bytes\n";
    }
  }
  // Reported on the error stream with or without `verbose`, but not counted as a failure: the
  // status is still 0.
  for (const std::string& name : set.Missing) {
    std::cerr << out.filename().string() << ": member " << name << ": not made yet\n";
  }
  // The archive is put together in full before the file is touched, so if WriteArchive throws,
  // nothing is written to `out`.
  archive::WriteFileBytes(out, archive::WriteArchive(set.Members));
  return 0;
}

// Member lines go to standard output and problems to the error stream, so the two can be
// redirected apart. A single problem is enough for status 1, and the closing line appears only
// when there are none.
int Check(const std::filesystem::path& file) {
  const archive::Validation validation = archive::ValidateArchive(file);
  for (const std::string& line : validation.Members) {
    std::cout << line << "\n";
  }
  for (const std::string& line : validation.Problems) {
    std::cerr << line << "\n";
  }
  if (!validation.Problems.empty()) {
    return 1;
  }
  std::cout << file.string() << ": fit to play\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"ringroad-data: builds, checks, unpacks and packs the game's Data.Dat"};
  app.require_subcommand(1);

  std::filesystem::path buildOut;
  std::filesystem::path sources = "data";
  CLI::App* build = app.add_subcommand("build", "build Data.Dat from the project's sources");
  build->add_option("OUT", buildOut, "the archive to write")->required();
  build->add_option("--sources", sources, "the folder of the sources (circuits, ...)");
  bool verbose = false;
  build->add_flag("--verbose", verbose, "list each circuit's figures and each member's size");

  std::filesystem::path iconFolder;
  std::string iconName = "ringroad";
  std::filesystem::path windowIcon;
  std::filesystem::path pageIcons;
  CLI::App* icon = app.add_subcommand("icon", "draw the desktop icon at each of its sizes");
  icon->add_option("DIR", iconFolder, "the icon theme folder to write NxN/apps/NAME.png into")
      ->required();
  icon->add_option("--name", iconName, "the icon's file name, without .png");
  icon->add_option("--window-bytes", windowIcon, "also write the window icon's pixel bytes");
  std::filesystem::path windowsIcon;
  icon->add_option("--ico", windowsIcon, "also write the icon as a Windows .ico file");
  icon->add_option("--page", pageIcons,
                   "also write the browser page's icon-N.png into this folder");

  std::filesystem::path checkFile;
  CLI::App* check = app.add_subcommand("check", "check that an archive is fit to play");
  check->add_option("FILE", checkFile, "the archive")->required();

  std::filesystem::path unpackFile;
  std::filesystem::path unpackFolder;
  CLI::App* unpack = app.add_subcommand("unpack", "write every member as a PNG or raw file");
  unpack->add_option("FILE", unpackFile, "the archive")->required();
  unpack->add_option("DIR", unpackFolder, "the folder to write")->required();

  std::filesystem::path packFolder;
  std::filesystem::path packOut;
  CLI::App* pack = app.add_subcommand("pack", "build an archive from an unpacked folder");
  pack->add_option("DIR", packFolder, "the unpacked folder")->required();
  pack->add_option("OUT", packOut, "the archive to write")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << "ringroad-data: " << error.what() << " (see ringroad-data --help)\n";
    return kUsageError;
  }

  try {
    if (build->parsed()) {
      return Build(buildOut, sources, verbose);
    }
    if (icon->parsed()) {
      tools::data::icon::WriteIconTheme(iconFolder, iconName);
      if (!windowIcon.empty()) {
        tools::data::icon::WriteWindowIconBytes(windowIcon);
      }
      if (!windowsIcon.empty()) {
        tools::data::icon::WriteWindowsIcon(windowsIcon);
      }
      if (!pageIcons.empty()) {
        tools::data::icon::WritePageIcons(pageIcons);
      }
      return 0;
    }
    if (check->parsed()) {
      return Check(checkFile);
    }
    if (unpack->parsed()) {
      for (const std::string& name : archive::UnpackArchive(unpackFile, unpackFolder)) {
        std::cout << name << "\n";
      }
      return 0;
    }
    archive::PackArchive(packFolder, packOut);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "ringroad-data: " << error.what() << "\n";
    return 1;
  }
}
