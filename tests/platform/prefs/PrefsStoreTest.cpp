/*
 * Checks how PrefsStore keeps values, reads what other tools stored, empties its log, and copes
 * with locks and a removed folder. The tests look at it from outside, through a second SQLite
 * connection, the size of progress.db-wal and the shared Log, which is cleared just before the
 * step under test. Writes that meet a lock stay readable in the store and counted as unsaved until
 * Retry or a later write lands them. WaitUntilDurable tells whether what was written has reached
 * the disk.
 */
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

TEST(PrefsStore, ReadsBackWritesAndDefaultsWhenAbsent) {
  TempDir temp;
  // None of these three folders exists, so the constructor has to make the whole chain.
  PrefsStore store(temp.path() / "not" / "yet" / "there");

  EXPECT_EQ(store.GetInt("Coins"), 0);
  EXPECT_EQ(store.GetInt("Coins", 7), 7);
  EXPECT_FALSE(store.HasKey("Coins"));

  store.SetInt("Coins", 50);
  store.SetInt("Coins", 75);
  store.SetInt("Rate US", -3);

  EXPECT_EQ(store.GetInt("Coins", 7), 75);
  EXPECT_EQ(store.GetInt("Rate US"), -3);
  EXPECT_TRUE(store.HasKey("Coins"));
  EXPECT_FALSE(store.HasKey("coins"));
}

TEST(PrefsStore, ValuesSurviveReopening) {
  const std::vector<std::pair<std::string, int>> written = {
      {"Coins", INT_MAX}, {"GameTime", INT_MIN}, {"Rate US", 1}, {"Vehicle5", 0}};
  TempDir temp;
  {
    PrefsStore store(temp.path());
    for (const auto& [key, value] : written) store.SetInt(key, value);
  }
  PrefsStore reopened(temp.path());
  // The default of 99 differs from every written value, so a lost Vehicle5 would show as 99 and
  // not pass for its stored 0.
  for (const auto& [key, value] : written) EXPECT_EQ(reopened.GetInt(key, 99), value) << key;
}

struct StoredCase {
  const char* name;
  // Pasted into the INSERT as it stands, so a text value brings its own quotes.
  const char* sqlValue;  // as another tool may have written it
  int read;
  const char* logged;  // empty when the value is the game's own
};

void PrintTo(const StoredCase& row, std::ostream* out) {
  *out << row.name;
}

class StoredValueTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredValueTest, IsReadAsThe32BitIntNearestToItWithOneLineNamingTheKey) {
  const StoredCase& c = GetParam();
  TempDir temp;
  { PrefsStore created(temp.path()); }
  // The store opened and closed above has left the prefs table that this connection inserts into.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((temp.path() / "progress.db").c_str(), &other), SQLITE_OK);
  const std::string insert = std::string("INSERT INTO prefs VALUES('Coins', ") + c.sqlValue + ")";
  ASSERT_EQ(sqlite3_exec(other, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  Log::Clear();
  PrefsStore store(temp.path());
  // Text, blobs and NULL read as 0 and not as the default 99, because the key is present.
  EXPECT_EQ(store.GetInt("Coins", 99), c.read);
  if (*c.logged == '\0') {
    EXPECT_TRUE(Log::Lines().empty());
  } else {
    ASSERT_EQ(Log::Lines().size(), 1u);
    // For 3.75 the line is: progress store: the value of key "Coins" is a decimal; read as 3.
    EXPECT_EQ(Log::Lines()[0].text, std::string("progress store: the value of key \"Coins\" ") +
                                        c.logged + "; read as " + std::to_string(c.read));
  }
}

// Fractions are cut toward zero, 3.75 to 3 and -3.75 to -3, and values out of range stop at
// INT_MAX or INT_MIN. A decimal without a fraction, such as 7.0, is taken without a log line.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTest,
    ::testing::Values(
        StoredCase{"Whole", "42", 42, ""}, StoredCase{"WholeDecimal", "7.0", 7, ""},
        StoredCase{"Text", "'lots'", 0, "is text"}, StoredCase{"Blob", "x'0102'", 0, "is a blob"},
        StoredCase{"Null", "NULL", 0, "is NULL"}, StoredCase{"Decimal", "3.75", 3, "is a decimal"},
        StoredCase{"NegativeDecimal", "-3.75", -3, "is a decimal"},
        StoredCase{"HugeDecimal", "1e300", INT_MAX, "is a decimal"},
        StoredCase{"Largest64Bit", "9223372036854775807", INT_MAX, "is beyond the 32-bit range"},
        StoredCase{"Smallest64Bit", "-9223372036854775808", INT_MIN, "is beyond the 32-bit range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsStore, FoldsTheLogOnlyWhenAsked) {
  TempDir temp;
  PrefsStore store(temp.path());
  const std::filesystem::path log = temp.path() / "progress.db-wal";

  for (int second = 0; second < 1200; ++second) store.SetInt("GameTime", second);
  // The saver folds the log into the file on its own thread, which may let the log start over,
  // but only the game's own checkpoint, at a moment it chooses, empties it.
  ASSERT_TRUE(store.WaitUntilDurable());
  EXPECT_GT(std::filesystem::file_size(log), 0u);
  store.Checkpoint();
  // Checked with no wait in between, so Checkpoint must have emptied the log by the time it
  // returns; the same goes for Save below.
  EXPECT_EQ(std::filesystem::file_size(log), 0u);

  store.SetInt("RemoveAds", 1);
  EXPECT_GT(std::filesystem::file_size(log), 0u);
  store.Save();
  EXPECT_EQ(std::filesystem::file_size(log), 0u);
}

TEST(PrefsStore, AReadThatEndsSoonDoesNotFailTheSave) {
  TempDir temp;
  PrefsStore store(temp.path());
  store.SetInt("Coins", 1);
  ASSERT_TRUE(store.WaitUntilDurable());
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open((temp.path() / "progress.db").c_str(), &reader), SQLITE_OK);
  // A plain BEGIN takes no lock; the SELECT starts the read transaction, which stays open until
  // the COMMIT on the other thread.
  ASSERT_EQ(
      sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr),
      SQLITE_OK);
  Log::Clear();
  store.SetInt("Coins", 2);
  // Ends the read after 100 ms, while the main thread is already asking for durability. The save
  // has to outlast the reader and report success without logging.
  std::thread letGo([reader] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  });
  const bool durable = store.WaitUntilDurable();
  // The thread uses the reader connection, so it is joined before that is closed.
  letGo.join();
  sqlite3_close(reader);
  EXPECT_TRUE(durable);
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines()[0].text;
}

// Another connection holding the store's write lock, as a checkpoint or a tool would.
class HeldLock {
 public:
  explicit HeldLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &other_);
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. If it fails,
    // held() is false and the tests stop there.
    held_ = sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~HeldLock() { LetGo(); }
  bool held() const { return held_; }
  // Clearing the pointer makes a second call do nothing, so a test may let go early and leave the
  // destructor to run as usual.
  void LetGo() {
    if (!other_) return;
    sqlite3_exec(other_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other_);
    other_ = nullptr;
  }

 private:
  sqlite3* other_ = nullptr;
  bool held_ = false;
};

// Two values written while another connection holds the lock, read back from a reopened store.
class LockedStoreTest : public ::testing::Test {
 protected:
  // A failed ASSERT here leaves only this helper; the calling test goes on.
  void WriteUnderTheLock(PrefsStore& store, HeldLock& lock) {
    ASSERT_TRUE(lock.held());
    Log::Clear();
    store.SetInt("Coins", 10);
    store.SetInt("Sound", 1);
    // The lock is still held, so the store has to answer from its own memory.
    EXPECT_EQ(store.GetInt("Coins"), 10);
  }
  // Called once the test's own store is destroyed, so the values can come only from the file.
  void ExpectSaved() {
    PrefsStore reopened(temp.path());
    EXPECT_EQ(reopened.GetInt("Coins"), 10);
    EXPECT_EQ(reopened.GetInt("Sound"), 1);
  }
  TempDir temp;
};

TEST_F(LockedStoreTest, WritesThatMeetALockForAMomentLandWithoutAWord) {
  {
    PrefsStore store(temp.path());
    // Declared after the store and so destroyed before it: even if the test stops early, the store
    // does not close against a held lock.
    HeldLock lock(temp.path() / "progress.db");
    WriteUnderTheLock(store, lock);
    EXPECT_EQ(store.unsavedCount(), 2u);
    lock.LetGo();
    store.Retry();
    EXPECT_EQ(store.unsavedCount(), 0u);
    EXPECT_TRUE(store.problem().empty());
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines()[0].text;
  }
  ExpectSaved();
}

TEST_F(LockedStoreTest, KeepsWritesThatMeetALingeringLockAndWritesThemLater) {
  {
    PrefsStore store(temp.path());
    HeldLock lock(temp.path() / "progress.db");
    WriteUnderTheLock(store, lock);
    // By now the lock has lasted over a second, and the failed Retry is expected to log one line,
    // where a brief lock logs nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    store.Retry();
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find("cannot save progress"), std::string::npos);

    lock.LetGo();
    // A new write is enough to bring the two kept ones along; no Retry is called after the lock is
    // gone.
    store.SetInt("LevelNo", 3);
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_NE(Log::Lines()[1].text.find("again"), std::string::npos);
  }
  ExpectSaved();
  EXPECT_EQ(PrefsStore(temp.path()).GetInt("LevelNo"), 3);
}

TEST(PrefsStore, MakesARemovedDataFolderAgainAndSavesEveryValueOfTheRun) {
  TempDir temp;
  const std::filesystem::path dataDir = temp.path() / "ringroad";
  PrefsStore store(dataDir);
  store.SetInt("Coins", 10);
  store.SetInt("Sound", 1);
  ASSERT_TRUE(store.WaitUntilDurable());
  // POSIX keeps a deleted file alive while it is open, so the next SetInt can still write into a
  // file no longer reachable by any path. WaitUntilDurable must notice and return false.
  std::filesystem::remove_all(dataDir);
  Log::Clear();

  store.SetInt("LevelNo", 3);
  EXPECT_FALSE(store.WaitUntilDurable()) << "the write went into a removed file";
  // The checkpoint is the step that makes the folder and file anew, after which the wait succeeds.
  store.Checkpoint();
  EXPECT_TRUE(store.WaitUntilDurable());
  ASSERT_EQ(Log::Lines().size(), 2u);
  EXPECT_NE(Log::Lines()[0].text.find("it was removed"), std::string::npos);
  EXPECT_NE(Log::Lines()[1].text.find("again"), std::string::npos);

  PrefsStore reopened(dataDir);
  // Coins and Sound were not set again after the removal, so the store itself must have written
  // them into the new file.
  EXPECT_EQ(reopened.GetInt("Coins"), 10);
  EXPECT_EQ(reopened.GetInt("Sound"), 1);
  EXPECT_EQ(reopened.GetInt("LevelNo"), 3);
}

}  // namespace
}  // namespace ringroad
