/*
 * Opens the level buttons the player has reached and starts the chosen level. Both ways into a
 * level, a plain choice and a skip paid by a video, store the level number, show the loading panel
 * and load the level scene through wait123 after a pause. The skip has two halves: the first keeps
 * the level in tempno while the video plays, and the second reads it back. Which buttons are open
 * is worked out anew from the player's preferences whenever the panel is enabled.
 */
#include "frontend/LevelSelection.h"

#include "ads/RewardedVideoRequest.h"
#include "frontend/SceneLoading.h"
#include "level/GlobalConstant.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"
#include "services/ButtonClick.h"

namespace ringroad {
namespace {

constexpr float kLoadingSeconds = 3;
constexpr std::size_t kLockMarker = 1;
constexpr std::size_t kUnlockedMarker = 2;
constexpr float kPopStep = 0.01f;

// Does nothing when the button has no child at that position, so a button may come without its
// markers.
void SetChildActive(const Button& button, std::size_t child, bool active) {
  const auto& children = button.transform().children();
  if (child < children.size()) children[child]->gameObject().SetActive(active);
}

}  // namespace

void LevelSelection::Reflect(ClassBuilder<LevelSelection>& reg) {
  using L = LevelSelection;
  reg.Field("vehicleSelectionPanel", &L::vehicleSelectionPanel);
  reg.Field("loadingPanel", &L::loadingPanel);
  reg.Field("levelButtons", &L::levelButtons);
  reg.Field("Skipbtn", &L::Skipbtn);
  reg.Field("Adscaller", &L::Adscaller);
  reg.Field("promopanel", &L::promopanel);
  reg.Field("tempno", &L::tempno);
  reg.Method("SelectLevel", &L::SelectLevel);
  reg.Method("wait123", &L::wait123);
  reg.Method("Back", &L::Back);
  reg.Method("SkipLevelSelection", &L::SkipLevelSelection);
  reg.Method("SkipLevelSelectionDone", &L::SkipLevelSelectionDone);
  reg.Method("UnlockAllLevels", &L::UnlockAllLevels);
  reg.Method("UnlockAllLevelsDone", &L::UnlockAllLevelsDone);
  reg.Method("ButtonsAnim", &L::ButtonsAnim);
}

void LevelSelection::OnEnable() {
  const int mode = PlayerPrefs::GetInt(kMode);
  const int unlocked = PlayerPrefs::GetInt(ModeLevelsUnlockedKey(mode));
  for (std::size_t k = 0; k < levelButtons.size(); ++k) {
    Button* button = levelButtons[k].Get();
    if (!button) continue;
    // The stored number is the highest open index: 3 opens buttons 0 to 3. The cast keeps the
    // comparison signed, so a negative number opens none.
    const bool open = static_cast<long>(k) <= unlocked;
    button->interactable = open;
    SetChildActive(*button, kLockMarker, !open);
  }
  // With 3 stored, the skip button at index 4 is shown, if there is one. The size is made signed
  // before the subtraction, so an empty list gives -1 and not a huge number.
  if (unlocked >= 0 && unlocked < static_cast<long>(Skipbtn.size()) - 1) {
    SetActive(Skipbtn[static_cast<std::size_t>(unlocked) + 1], true);
  }
}

void LevelSelection::SelectLevel(int i) {
  SetActive(loadingPanel, true);
  PlayerPrefs::SetInt(kLevelNo, i);
  // Invoke finds the method by name, so this text has to match the name bound in Reflect.
  Invoke("wait123", kLoadingSeconds);
  PlayButtonClick();
}

void LevelSelection::wait123() {
  LoadSceneBehindBar(kLevelScene);
}

void LevelSelection::Back() {
  SetActive(vehicleSelectionPanel, true);
  gameObject().SetActive(false);
  PlayButtonClick();
}

void LevelSelection::SkipLevelSelection(int i) {
  // Kept in a member because SkipLevelSelectionDone takes no argument and runs only later.
  tempno = i;
  GlobalConstant::watchvideo = GlobalConstant::kLevelSelectionSkipRoute;
  RequestRewardedVideo();
}

void LevelSelection::SkipLevelSelectionDone() {
  SetActive(Adscaller, false);
  GlobalConstant::SkipLevel = true;
  PlayerPrefs::SetInt(kLevelNo, tempno);
  PlayButtonClick();
  SetActive(loadingPanel, true);
  Invoke("wait123", kLoadingSeconds);
}

// An offer the panel can bind that has nothing of its own to do.
void LevelSelection::UnlockAllLevels() {}

void LevelSelection::UnlockAllLevelsDone() {
  for (const Ref<Button>& ref : levelButtons) {
    if (Button* button = ref.Get()) {
      button->interactable = true;
      SetChildActive(*button, kUnlockedMarker, true);
    }
  }
  SetActive(promopanel, false);
}

void LevelSelection::ButtonsAnim() {
  StartSequence(PopIn());
}

// The buttons grow from nothing, overshoot and settle a little under their full size.
Sequence LevelSelection::PopIn() {
  const auto scaleAll = [this](float scale) {
    for (const Ref<Button>& button : levelButtons) {
      if (button) button->transform().SetLocalScale(Vector3(scale));
    }
  };
  float scale = 0;
  // Twelve steps set the scale from 0 to about 1.1; the last increase leaves 1.2 for the next loop
  // to start from.
  for (int step = 0; step < 12; ++step, scale += 0.1f) {
    co_await Seconds(kPopStep);
    scaleAll(scale);
  }
  // Four steps down from the peak: 1.2, 1.1, 1.0 and 0.9, leaving 0.8.
  for (int step = 0; step < 4; ++step, scale -= 0.1f) {
    co_await Seconds(kPopStep);
    scaleAll(scale);
  }
  // Two steps, 0.8 and 0.9, so the buttons rest at about 0.9 of full size.
  for (int step = 0; step < 2; ++step, scale += 0.1f) {
    co_await Seconds(kPopStep);
    scaleAll(scale);
  }
}

}  // namespace ringroad
