// silent_keyring: holds a keyring that never answers on the session bus
// until it is stopped, for tests of the real app. Prints "silent keyring
// ready" once the name is owned, then a line for each call it swallows.
#include <unistd.h>

#include <cstdio>

#include "silent_keyring.hpp"

int main() {
  const corvanta::testing::SilentKeyring keyring(true);
  if (!keyring.error().empty()) {
    (void)std::fprintf(stderr, "silent_keyring: %s\n", keyring.error().c_str());
    return 1;
  }
  (void)std::printf("silent keyring ready\n");
  (void)std::fflush(stdout);
  for (;;) pause();  // the bus connection's own thread swallows the calls
}
