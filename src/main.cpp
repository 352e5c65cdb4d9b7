// Program entry. The window arrives with the main-window work; until then this says so.
#include <cstdio>

int main() {
  std::puts("Vemori 8.42: the game window is not built yet; run scripts/test for the engine.");
  return 0;
}
