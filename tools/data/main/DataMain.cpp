// ringroad-data: builds, checks, unpacks and packs the game's Data.Dat.
#include <cstdio>

int main() {
  std::fputs("ringroad-data: not built yet\n", stderr);
  return 1;
}
