/*
 * Checks which values the static PlayerPrefs answers with as stores open and close beneath it.
 * That state is shared by the whole process, so each test closes any open store at its start and
 * end.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "platform/prefs/PrefsError.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

TEST(PlayerPrefs, KeepsValuesInMemoryUntilAStoreIsOpened) {
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", 3), 3);
  PlayerPrefs::SetInt("Coins", 40);
  PlayerPrefs::Save();
  PlayerPrefs::Checkpoint();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 40);
  EXPECT_TRUE(PlayerPrefs::HasKey("Coins"));

  TempDir temp;
  PlayerPrefs::Open(temp.path());
  // Opening a store replaces the values held in memory; the 40 is not carried into it.
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
  PlayerPrefs::SetInt("Coins", 75);
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));

  PlayerPrefs::Open(temp.path());
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 75);
  PlayerPrefs::Close();
}

TEST(PlayerPrefs, KeepsTheCurrentStoreWhenOpeningFails) {
  PlayerPrefs::Close();
  PlayerPrefs::SetInt("Sound", 1);
  TempDir temp;
  WriteFile(temp.path() / "ringroad", "");

  EXPECT_THROW(PlayerPrefs::Open(temp.path() / "ringroad"), PrefsError);
  // Still readable, so a failed Open must not drop the current values first.
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
  PlayerPrefs::Close();
}

}  // namespace
}  // namespace ringroad
