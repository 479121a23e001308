// The start lights that frame a level visit, and the play time added up when it ends.
#include "level/GameManager.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "progress/Coins.h"
#include "progress/ProgressKeys.h"
#include "services/SoundManager.h"

namespace ringroad {

namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kDarkRed{0.5f, 0, 0, 1};
constexpr glm::vec4 kGreen{0, 1, 0, 1};
constexpr glm::vec4 kDarkGreen{0, 0.2f, 0, 1};
// In seconds, the unit in which CalculateGameTime adds up play time.
constexpr int kTenMinutes = 600;
constexpr int kTwentyMinutes = 1200;

// Takes a pointer to the member rather than the clip itself, so the clip is looked up only once a
// SoundManager is known to exist. Without one the call does nothing.
void PlayClip(std::shared_ptr<const AudioClip> SoundManager::*clip) {
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayOneShotClip(sounds->*clip);
}

}  // namespace

// Returns without waiting for the countdown, which runs on as a sequence.
void GameManager::LightsAnim() {
  StartSequence(StartLights());
}

// "Go" appears after 1.5 + 1.5 + 1.0 + 0.5 = 4.5 seconds, half a second after its beep, and the
// text is hidden at 6 seconds. References are tested again at each use, so an unset one skips only
// its own effect.
Sequence GameManager::StartLights() {
  auto show = [this](const char* number) {
    if (!countText) return;
    countText->text = number;
    if (auto* animation = countText->GetComponent<Animation>()) animation->Restart();
  };
  if (lightsMatRed) lightsMatRed->SetColor(kRed);
  if (lightsMatGreen) lightsMatGreen->SetColor(kDarkGreen);
  show("3");
  PlayClip(&SoundManager::bipClip);
  co_await Seconds(1.5f);
  show("2");
  PlayClip(&SoundManager::bipClip);
  co_await Seconds(1.5f);
  show("1");
  PlayClip(&SoundManager::bipClip);
  co_await Seconds(1.0f);
  PlayClip(&SoundManager::beepClip);
  co_await Seconds(0.5f);
  show("Go");
  if (lightsMatRed) lightsMatRed->SetColor(kDarkRed);
  if (lightsMatGreen) lightsMatGreen->SetColor(kGreen);
  if (gameplayPanel) gameplayPanel->SetActive(true);
  co_await Seconds(1.5f);
  if (countText) countText->gameObject().SetActive(false);
}

// With Time::time at 190.7 and startTime at 100, the visit is 90 seconds; a stored 550 becomes 640
// and makes achievement 1 available unless it was claimed. startTime is not moved, so call this
// once per visit.
void GameManager::CalculateGameTime() {
  const int visit = static_cast<int>(Time::time) - startTime;
  const int total = SaturatingAdd(PlayerPrefs::GetInt(kGameTime), visit);
  PlayerPrefs::SetInt(kGameTime, total);
  if (total >= kTenMinutes && PlayerPrefs::GetInt(AchievementClaimedKey(1)) == 0)
    PlayerPrefs::SetInt(AchievementAvailableKey(1), 1);
  if (total >= kTwentyMinutes && PlayerPrefs::GetInt(AchievementClaimedKey(3)) == 0)
    PlayerPrefs::SetInt(AchievementAvailableKey(3), 1);
}

}  // namespace ringroad
