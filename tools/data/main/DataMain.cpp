// ringroad-data: builds, checks, unpacks and packs the game's Data.Dat.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "build") {
    std::ofstream out(argv[2], std::ios::binary);
    const std::vector<char> directory(8192, 0);
    out.write(directory.data(), static_cast<std::streamsize>(directory.size()));
    std::fputs("ringroad-data: no members yet\n", stderr);
    return out ? 0 : 1;
  }
  std::fputs("ringroad-data: usage: ringroad-data build OUT\n", stderr);
  return 2;
}
