/*
 * Shows the coin balance and the stored vehicle, mode and level, and starts the level scene from
 * those choices with one button. Start reads the preferences once, so the texts do not follow
 * later changes.
 */
#include "frontend/QuickStart.h"

#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

void QuickStart::Reflect(ClassBuilder<QuickStart>& reg) {
  reg.Field("coinsText", &QuickStart::coinsText);
  reg.Field("choiceText", &QuickStart::choiceText);
  reg.Field("loadingPanel", &QuickStart::loadingPanel);
  reg.Method("Play", &QuickStart::Play);
}

void QuickStart::Start() {
  if (!PlayerPrefs::HasKey(kSound)) PlayerPrefs::SetInt(kSound, 1);
  // Any stored value other than 0 counts as full volume.
  AudioListener::SetVolume(static_cast<float>(PlayerPrefs::GetInt(kSound) == 0 ? 0 : 1));
  PlayerPrefs::SetInt(kSceneno, 1);
  if (coinsText) coinsText->text = std::to_string(PlayerPrefs::GetInt(kCoins));
  if (choiceText) {
    const int mode = PlayerPrefs::GetInt(kMode);
    // Levels are stored from 0 and shown from 1, so a stored 4 reads as level 5. Free roam has no
    // level to show.
    choiceText->text = "Vehicle " + std::to_string(PlayerPrefs::GetInt(kCurrentVehicle)) +
                       (mode == 1 ? ", free roam"
                                  : ", level " + std::to_string(PlayerPrefs::GetInt(kLevelNo) + 1));
  }
}

void QuickStart::Play() {
  // The scene is loaded directly when no panel is bound or the panel's Load returns false.
  if (!loadingPanel || !loadingPanel->Load(kLevelScene)) SceneManager::LoadScene(kLevelScene);
}

}  // namespace ringroad
