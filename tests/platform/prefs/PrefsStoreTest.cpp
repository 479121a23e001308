#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

TEST(PrefsStore, ReadsBackWritesAndDefaultsWhenAbsent) {
  TempDir temp;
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
  for (const auto& [key, value] : written) EXPECT_EQ(reopened.GetInt(key, 99), value) << key;
}

TEST(PrefsStore, FoldsTheLogOnlyWhenAsked) {
  TempDir temp;
  PrefsStore store(temp.path());
  const std::filesystem::path log = temp.path() / "progress.db-wal";

  for (int second = 0; second < 1200; ++second) store.SetInt("GameTime", second);
  // An automatic checkpoint would have restarted the log after 1000 pages.
  EXPECT_GT(std::filesystem::file_size(log), 1200u * 4096u);
  store.Checkpoint();
  EXPECT_EQ(std::filesystem::file_size(log), 0u);

  store.SetInt("RemoveAds", 1);
  EXPECT_GT(std::filesystem::file_size(log), 0u);
  store.Save();
  EXPECT_EQ(std::filesystem::file_size(log), 0u);
}

TEST(PrefsStore, KeepsWritesThatMeetALockedFileAndWritesThemLater) {
  TempDir temp;
  {
    PrefsStore store(temp.path());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((temp.path() / "progress.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Log::Clear();

    store.SetInt("Coins", 10);
    store.SetInt("Sound", 1);
    EXPECT_EQ(store.GetInt("Coins"), 10);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find("could not write"), std::string::npos);

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.SetInt("LevelNo", 3);
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_NE(Log::Lines()[1].text.find("again"), std::string::npos);
  }
  PrefsStore reopened(temp.path());
  EXPECT_EQ(reopened.GetInt("Coins"), 10);
  EXPECT_EQ(reopened.GetInt("Sound"), 1);
  EXPECT_EQ(reopened.GetInt("LevelNo"), 3);
}

}  // namespace
}  // namespace ringroad
