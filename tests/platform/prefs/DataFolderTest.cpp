/*
 * Hands PrefsStore folders it cannot use and checks that its constructor throws PrefsError instead
 * of yielding a store. Each FolderCase blocks the path in one way and returns the folder to open,
 * and the parameterized test then checks the wording of the error. A separate test takes away
 * write permission, which has an effect only for a process without root's rights.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/prefs/PrefsError.h"
#include "platform/prefs/PrefsStore.h"
#include "support/CaseName.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

struct FolderCase {
  const char* name;
  // Prepares the temp folder and returns the data folder to open.
  std::function<std::filesystem::path(const std::filesystem::path&)> prepare;
};

void PrintTo(const FolderCase& row, std::ostream* out) {
  *out << row.name;
}

class UnusableDataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UnusableDataFolderTest, IsRefusedWithAMessageNamingIt) {
  TempDir temp;
  const std::filesystem::path dataDir = GetParam().prepare(temp.path());
  // Caught by hand because the message is checked too. FAIL leaves the test at once, and an
  // exception of another type escapes to GoogleTest, which reports it as a failure.
  try {
    PrefsStore store(dataDir);
    FAIL() << "opened " << dataDir;
  } catch (const PrefsError& error) {
    EXPECT_THAT(error.what(), StartsWith("progress store: cannot "));
    // A substring is enough, so a message that names progress.db inside the folder passes as well.
    EXPECT_THAT(error.what(), HasSubstr(dataDir.string()));
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, UnusableDataFolderTest,
                         ::testing::Values(FolderCase{"FileWhereTheFolderGoes",
                                                      [](const std::filesystem::path& temp) {
                                                        WriteFile(temp / "ringroad", "");
                                                        return temp / "ringroad";
                                                      }},
                                           FolderCase{"FileWhereAParentGoes",
                                                      [](const std::filesystem::path& temp) {
                                                        // With a plain file as the parent, no folder can be
                                                        // created below it.
                                                        WriteFile(temp / "share", "");
                                                        return temp / "share" / "ringroad";
                                                      }},
                                           FolderCase{"FolderWhereTheStoreGoes",
                                                      [](const std::filesystem::path& temp) {
                                                        // The folder itself is usable here; only the
                                                        // database's own name is taken, by a directory, so
                                                        // the refusal has to come from a later step than
                                                        // making the folder.
                                                        std::filesystem::create_directories(
                                                            temp / "progress.db");
                                                        return temp;
                                                      }}),
                         CaseName());

TEST(PrefsStore, RefusesAReadOnlyDataFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes to read-only folders";
  TempDir temp;
  // Read and execute still let the folder be entered and listed, but no file can be created in it.
  std::filesystem::permissions(
      temp.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_THROW(PrefsStore store(temp.path()), PrefsError);
  // EXPECT_THROW does not leave the test when it fails, so this line is reached either way and
  // TempDir can delete whatever the folder holds.
  std::filesystem::permissions(temp.path(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace ringroad
