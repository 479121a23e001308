#include <unistd.h>

#include <climits>

#include "platform/prefs/PrefsStore.h"

// Writes an increasing "Counter" to the store in argv[1] and reports each value on stdout once
// SetInt has returned, until it is killed.
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  ringroad::PrefsStore store(argv[1]);
  for (int counter = 1; counter < INT_MAX; ++counter) {
    store.SetInt("Counter", counter);
    // Now and then, so that some kills land inside a checkpoint.
    if (counter % 256 == 0) store.Checkpoint();
    if (write(STDOUT_FILENO, &counter, sizeof counter) != sizeof counter) return 1;
  }
  return 0;
}
