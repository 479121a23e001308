/*
 * Shows each achievement as claimed, claimable or locked from two saved flags, and pays out
 * claims. OnEnable rebuilds the rows from the preferences whenever the panel is enabled;
 * ClaimAchievement changes the flags and updates its row directly, without a rebuild.
 */
#include "frontend/AchievementsManager.h"

#include "frontend/MainMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/Coins.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

void AchievementsManager::Reflect(ClassBuilder<AchievementsManager>& reg) {
  using A = AchievementsManager;
  reg.Field("achievements", &A::achievements);
  reg.Field("notification", &A::notification);
  reg.Field("canNotify", &A::canNotify);
  reg.Method("ClaimAchievement", &A::ClaimAchievement);
}

void AchievementsManager::OnEnable() {
  Log::Info(std::to_string(PlayerPrefs::GetInt(kGameTime)));
  for (std::size_t i = 0; i < achievements.size(); ++i) {
    const Achievements& achievement = achievements[i];
    // The position in the list is the number in the saved keys, so reordering the list would hand
    // a player's progress to other achievements.
    const int index = static_cast<int>(i);
    // Claimed is tested first and outranks available, so a row with both flags set shows no claim
    // button.
    if (PlayerPrefs::GetInt(AchievementClaimedKey(index)) != 0) {
      SetActive(achievement.tick, true);
      SetActive(achievement.claimedImage, true);
      SetActive(achievement.claimButton, false);
      continue;
    }
    SetActive(achievement.claimedImage, false);
    SetActive(achievement.tick, false);
    const bool available = PlayerPrefs::GetInt(AchievementAvailableKey(index)) == 1;
    SetActive(achievement.claimButton, available);
    if (available) canNotify = true;
  }
  SetActive(notification, canNotify);
  // Cleared once used, so the next enabling counts afresh; otherwise the marker would stay lit
  // after the last reward was claimed.
  canNotify = false;
}

void AchievementsManager::ClaimAchievement(int i) {
  if (i < 0 || i >= static_cast<int>(achievements.size())) return;
  // Only an achievement waiting to be claimed pays: a second click pays nothing.
  if (PlayerPrefs::GetInt(AchievementClaimedKey(i)) != 0 ||
      PlayerPrefs::GetInt(AchievementAvailableKey(i)) != 1) {
    return;
  }
  const Achievements& achievement = achievements[static_cast<std::size_t>(i)];
  PlayerPrefs::SetInt(AchievementClaimedKey(i), 1);
  PlayerPrefs::SetInt(AchievementAvailableKey(i), 0);
  SetActive(achievement.claimButton, false);
  SetActive(achievement.tick, true);
  SetActive(achievement.claimedImage, true);
  const int coins = AddCoins(achievement.reward);
  SetActive(notification, false);
  // The coins are already paid here. The menu's label is refreshed only if a menu with one is
  // found.
  if (MainMenu* menu = FindObjectOfType<MainMenu>(); menu && menu->coinsText) {
    menu->coinsText->text = std::to_string(coins);
  }
}

}  // namespace ringroad
