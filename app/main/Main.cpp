// ringroad: the game's command line and its choice of back end.
#include <cstdio>

int main() {
  std::fputs("ringroad: not built yet\n", stderr);
  return 1;
}
