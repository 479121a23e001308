/*
 * Puts files that are not a usable store where PrefsStore expects progress.db and checks what the
 * store makes of them, on opening or at a later write. Each CorruptCase carries a function that
 * prepares the file; the parameterized tests run it in a fresh TempDir, clear the shared Log, and
 * only then open the store, so the lines they count belong to the opening. MovedAside finds
 * renamed files by name, which tells a file set aside from one kept. Damaged or foreign files must
 * be moved with one log line, while an empty or schema-less file must become a new store silently.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "support/CaseName.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

using ::testing::HasSubstr;

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string RandomBytes(std::size_t count) {
  std::mt19937 random(7);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

void WriteGarbage(const std::filesystem::path& db) {
  WriteFile(db, RandomBytes(8192));
}

void WriteTruncatedStore(const std::filesystem::path& db) {
  {
    // The inner scope destroys the store before the file is halved. SQLite's header sits in the
    // first 100 bytes and survives the cut, so the file still looks like a database but lacks
    // pages it refers to.
    PrefsStore store(db.parent_path());
    for (int i = 0; i < 1000; ++i) store.SetInt("Key" + std::to_string(i), i);
  }
  std::filesystem::resize_file(db, std::filesystem::file_size(db) / 2);
}

void WriteForeignDatabase(const std::filesystem::path& db) {
  sqlite3* foreign = nullptr;
  sqlite3_open(db.c_str(), &foreign);
  // A sound SQLite file that belongs to something else. Its row is named Key0 because the test
  // later asks the store for that very key.
  sqlite3_exec(foreign,
               "CREATE TABLE scores(name TEXT, points INTEGER);"
               "INSERT INTO scores VALUES('Key0', 10)",
               nullptr, nullptr, nullptr);
  sqlite3_close(foreign);
}

struct CorruptCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> write;
};

// GoogleTest finds this overload by argument type and prints the row's name instead of its raw
// bytes.
void PrintTo(const CorruptCase& row, std::ostream* out) {
  *out << row.name;
}

class CorruptStoreTest : public ::testing::TestWithParam<CorruptCase> {};

std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& folder) {
  // regex_match must cover the whole name, so a "-wal" file moved along with the database is not
  // counted as a second one.
  const std::regex name(R"(progress\.db\.corrupt-\d{8}T\d{6}Z)");
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
  }
  return found;
}

TEST_P(CorruptStoreTest, IsMovedAsideWithOneLogLineAndAFreshStoreStarts) {
  TempDir temp;
  const std::filesystem::path db = temp.path() / "progress.db";
  GetParam().write(db);
  // Read before the store opens, to prove below that the damaged file was renamed without a byte
  // changed.
  const std::string original = ReadFile(db);
  const std::string staleLog = RandomBytes(4096);
  WriteFile(db.string() + "-wal", staleLog);
  // Preparing the truncated case opens a store of its own, so the log is cleared after it.
  Log::Clear();

  PrefsStore store(temp.path());

  const std::vector<std::filesystem::path> moved = MovedAside(temp.path());
  ASSERT_EQ(moved.size(), 1u);
  const std::filesystem::path& movedDb = moved[0];
  EXPECT_EQ(ReadFile(movedDb), original);
  // ReadFile gives an empty string for a missing file, so this holds whether the stale log was
  // replaced or is gone.
  EXPECT_NE(ReadFile(db.string() + "-wal"), staleLog);

  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].level, LogLevel::kError);
  EXPECT_THAT(Log::Lines()[0].text,
              HasSubstr("moved corrupt " + db.string() + " aside to " + movedDb.string()));

  // Key0 was in both the truncated store and the foreign table; finding it here would mean old
  // content had leaked into the fresh store.
  EXPECT_FALSE(store.HasKey("Key0"));
  store.SetInt("Coins", 5);
  // A second store has to read the value from the file, and the unchanged line count shows that it
  // found nothing wrong there.
  PrefsStore reopened(temp.path());
  EXPECT_EQ(reopened.GetInt("Coins"), 5);
  EXPECT_EQ(Log::Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, CorruptStoreTest,
                         ::testing::Values(CorruptCase{"GarbageBytes", WriteGarbage},
                                           CorruptCase{"TruncatedStore", WriteTruncatedStore},
                                           CorruptCase{"ForeignDatabase", WriteForeignDatabase}),
                         CaseName());

void WriteSchemaLessDatabase(const std::filesystem::path& db) {
  sqlite3* empty = nullptr;
  sqlite3_open(db.c_str(), &empty);
  // sqlite3_open alone writes nothing to disk. Creating and dropping a table forces out a valid
  // file whose schema is empty.
  sqlite3_exec(empty, "CREATE TABLE scratch(x); DROP TABLE scratch", nullptr, nullptr, nullptr);
  sqlite3_close(empty);
}

class UnfinishedStoreTest : public ::testing::TestWithParam<CorruptCase> {};

// What a cut during the very first launch leaves: nothing was written yet, so nothing is damaged.
TEST_P(UnfinishedStoreTest, IsAFreshStoreWithNothingMovedAsideOrLogged) {
  TempDir temp;
  GetParam().write(temp.path() / "progress.db");
  Log::Clear();
  {
    PrefsStore store(temp.path());
    EXPECT_FALSE(store.HasKey("Coins"));
    store.SetInt("Coins", 5);
  }
  PrefsStore reopened(temp.path());
  EXPECT_EQ(reopened.GetInt("Coins"), 5);
  EXPECT_TRUE(MovedAside(temp.path()).empty());
  EXPECT_TRUE(Log::Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnfinishedStoreTest,
    ::testing::Values(CorruptCase{"EmptyFile", [](const auto& db) { WriteFile(db, ""); }},
                      CorruptCase{"SchemaRolledBack", WriteSchemaLessDatabase}),
    CaseName());

// The damage comes while the store is open, so the write itself has to discover it. The fresh file
// must get Coins, set before the damage, and LevelNo, the write that met it. Sound was inserted by
// the other connection and never passed through this store, so it is not expected back.
TEST(PrefsStore, StartsAFreshFileWhenAWriteMeetsDamageAndKeepsTheRunsValues) {
  TempDir temp;
  const std::filesystem::path db = temp.path() / "progress.db";
  PrefsStore store(temp.path());
  store.SetInt("Coins", 300);
  // Another program writes to the file, so the store's cached pages go stale, then the file is
  // overwritten while that program still holds it open.
  sqlite3* other = nullptr;
  sqlite3_open(db.c_str(), &other);
  sqlite3_exec(other, "INSERT INTO prefs VALUES('Sound', 1)", nullptr, nullptr, nullptr);
  WriteFile(db, RandomBytes(8192));
  Log::Clear();

  store.SetInt("LevelNo", 4);
  sqlite3_close(other);

  const std::vector<std::filesystem::path> moved = MovedAside(temp.path());
  ASSERT_EQ(moved.size(), 1u);
  // The log has to travel with its database under the matching new name, or the fresh file would
  // find it beside itself.
  EXPECT_TRUE(std::filesystem::exists(moved[0].string() + "-wal"));
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_THAT(Log::Lines()[0].text,
              HasSubstr("moved corrupt " + db.string() + " aside to " + moved[0].string()));
  PrefsStore reopened(temp.path());
  EXPECT_EQ(reopened.GetInt("Coins"), 300);
  EXPECT_EQ(reopened.GetInt("LevelNo"), 4);
  EXPECT_FALSE(reopened.HasKey("Sound"));
}

}  // namespace
}  // namespace ringroad
