/*
 * Kills a separate writer process at random moments and checks that the store still holds what the
 * writer had reported. The child sends each counter as raw int bytes through a pipe on its stdout;
 * the test reads a random number of them, kills the child, drains the pipe and opens the store
 * itself. The rounds share one folder, so each writer starts on what the previous kill left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

// A pipe may deliver an int in pieces, say one byte and then three, so this reads until it is
// whole. False means the end of the pipe or an error, and counter may then be half filled.
bool ReadCounter(int fd, int& counter) {
  char* into = reinterpret_cast<char*>(&counter);
  std::size_t got = 0;
  while (got < sizeof counter) {
    const ssize_t n = read(fd, into + got, sizeof counter - got);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// Starts prefs_writer on dataDir with its reports going to the returned pipe end.
pid_t StartWriter(const std::filesystem::path& dataDir, int& reports) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child carries these actions out in order, so the pipe is copied to stdout before its
  // original descriptors are closed.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  const std::string dir = dataDir.string();
  char* argv[] = {const_cast<char*>(PREFS_WRITER), const_cast<char*>(dir.c_str()), nullptr};
  pid_t child = -1;
  if (posix_spawn(&child, PREFS_WRITER, &actions, nullptr, argv, environ) != 0) child = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go, or reads would block instead of ending once the
  // child is dead.
  close(fds[1]);
  reports = fds[0];
  return child;
}

TEST(PrefsStore, AKilledWriterKeepsEveryWriteItReported) {
  TempDir temp;
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> reportsBeforeKill(1, 2000);

  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
    int reports = -1;
    const pid_t writer = StartWriter(temp.path(), reports);
    ASSERT_GT(writer, 0);

    int last = 0;
    int counter = 0;
    for (int wanted = reportsBeforeKill(random); wanted > 0 && ReadCounter(reports, counter);
         --wanted) {
      last = counter;
    }
    kill(writer, SIGKILL);
    int status = 0;
    // Once the child is reaped it can report nothing more, but reports still in the pipe count,
    // since SetInt had returned for each of them.
    waitpid(writer, &status, 0);
    while (ReadCounter(reports, counter)) last = counter;
    close(reports);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
    ASSERT_GT(last, 0);

    Log::Clear();
    PrefsStore store(temp.path());
    const int stored = store.GetInt("Counter");
    // The kill may fall between SetInt and the report of it, so after a last report of 57 the
    // store may hold 57 or 58.
    EXPECT_GE(stored, last);
    EXPECT_LE(stored, last + 1);
    EXPECT_TRUE(Log::Lines().empty());
  }
}

}  // namespace
}  // namespace ringroad
