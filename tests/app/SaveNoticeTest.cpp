/*
 * Follows the save notice through a full disk and its recovery, with a frame run after each change
 * so that the notice can take up the store's state.
 */
#include "app/SaveNotice.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/SimulatedDisk.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

TEST(SaveNotice, ShowsWhileProgressCannotBeSavedAndGoesWhenItIs) {
  TempDir temp;
  SimulatedDisk disk;
  PlayerPrefs::Open(temp.path());
  Engine engine;
  SaveNotice* notice = SaveNotice::Create();
  engine.Frame(1.0f / 60);
  EXPECT_FALSE(notice->panel->activeSelf());

  // The fault is set from the next disk call on, counted at this point because opening the store
  // may already have used some.
  disk.Fail(DiskFault::kNoSpace, DiskCall::kWrite, disk.calls() + 1);
  PlayerPrefs::SetInt("Coins", 300);
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(notice->panel->activeSelf());
  EXPECT_EQ(notice->message->text,
            "Progress cannot be saved (database or disk is full); the game keeps it and tries "
            "again");

  disk.Heal();
  // The value kept in memory is written by this call once the disk works again.
  PlayerPrefs::Checkpoint();
  engine.Frame(1.0f / 60);
  EXPECT_FALSE(notice->panel->activeSelf());
  EXPECT_EQ(PlayerPrefs::UnsavedCount(), 0u);
  PlayerPrefs::Close();
}

}  // namespace
}  // namespace ringroad
