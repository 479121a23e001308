/*
 * Checks the level selection panel: which buttons are open, which one offers a skip, and what a
 * watched video or an unlock of all levels does. The panel is built switched off, because it reads
 * the stored progress when it is enabled; a test therefore stores progress first and then
 * activates it. Locks and open marks are found by their position among a button's children, so the
 * order in which Panel() creates them is part of the setup.
 */
#include "frontend/LevelSelection.h"

#include "frontend/Data.h"
#include "frontend/FrontendFixture.h"
#include "level/GlobalConstant.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

class LevelSelectionTest : public FrontendFixture {
 protected:
  static constexpr int kLevels = 15;

  // The flag is static and outlives a test, so it is cleared before each one.
  LevelSelectionTest() { GlobalConstant::SkipLevel = false; }

  // The panel, built disabled so a test stores its progress before the first enable.
  LevelSelection& Panel() {
    engine.BeginConstruction();
    GameObject* panel = Object("LevelSelection", false);
    auto* selection = panel->AddComponent<LevelSelection>();
    for (int k = 0; k < kLevels; ++k) {
      GameObject* button = Object("Level " + std::to_string(k), true, panel);
      selection->levelButtons.emplace_back(button->AddComponent<Button>());
      // The order of these three is relied on below: the label is child 0, the lock child 1 and
      // the open mark child 2.
      Object("Label", true, button);
      Object("Lock", false, button);
      Object("Open", false, button);
      // Skip controls hang under the panel rather than the button, which keeps the button's child
      // positions unchanged.
      selection->Skipbtn.emplace_back(Object("Skip " + std::to_string(k), false, panel));
    }
    selection->loadingPanel = Object("Loading", false);
    selection->Adscaller = Object("Adscaller");
    engine.EndConstruction();
    return *selection;
  }
  static bool Locked(const LevelSelection& panel, int k) {
    return panel.levelButtons[k]->transform().children()[1]->gameObject().activeSelf();
  }
};

struct LockCase {
  int unlocked;
  int open;  // buttons 0 to open - 1 are open
  int skip;  // the skip control shown, or -1
};

TEST_F(LevelSelectionTest, OpensButtonsUpToTheHighestLevelAndOffersTheNextAsASkip) {
  // A stored value n opens buttons 0 to n and offers n + 1 as a skip. With 0 that is one open
  // button and a skip on 1; with 14 all 15 are open and no skip is left; 20 lies past the last
  // button and must be capped.
  for (const LockCase& row : {LockCase{0, 1, 1}, LockCase{14, 15, -1}, LockCase{20, 15, -1}}) {
    PlayerPrefs::SetInt(kMode, 0);
    PlayerPrefs::SetInt(ModeLevelsUnlockedKey(0), row.unlocked);
    LevelSelection& panel = Panel();
    panel.gameObject().SetActive(true);
    for (int k = 0; k < kLevels; ++k) {
      EXPECT_EQ(panel.levelButtons[k]->interactable, k < row.open) << row.unlocked << "/" << k;
      EXPECT_EQ(Locked(panel, k), k >= row.open) << row.unlocked << "/" << k;
      EXPECT_EQ(panel.Skipbtn[k]->activeSelf(), k == row.skip) << row.unlocked << "/" << k;
    }
  }
}

TEST_F(LevelSelectionTest, AWatchedSkipStartsTheLevelThreeSecondsLater) {
  LevelSelection& panel = Panel();
  panel.gameObject().SetActive(true);
  panel.SkipLevelSelection(3);
  // Asking for the skip only records where the reward should go; the level is chosen when the
  // reward comes back.
  EXPECT_EQ(GlobalConstant::watchvideo, GlobalConstant::kLevelSelectionSkipRoute);
  Data::RewardedAdWatched();  // the video's reward comes back through the routing
  EXPECT_FALSE(panel.Adscaller->activeSelf());
  EXPECT_TRUE(GlobalConstant::SkipLevel);
  EXPECT_EQ(PlayerPrefs::GetInt(kLevelNo), 3);
  EXPECT_TRUE(panel.loadingPanel->activeSelf());
  // No frame has run since the reward, so the start of the level is still pending at this point.
  EXPECT_TRUE(panel.IsInvoking("wait123"));
}

TEST_F(LevelSelectionTest, UnlockingAllOpensEveryButtonOnScreenAndMarksIt) {
  LevelSelection& panel = Panel();
  panel.gameObject().SetActive(true);
  panel.UnlockAllLevelsDone();
  for (const Ref<Button>& button : panel.levelButtons) {
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(button->transform().children()[2]->gameObject().activeSelf());
  }
  // The buttons change only on the panel; the stored progress for mode 0 stays as it was.
  EXPECT_EQ(PlayerPrefs::GetInt(ModeLevelsUnlockedKey(0)), 0) << "nothing is stored";
}

}  // namespace
}  // namespace ringroad
