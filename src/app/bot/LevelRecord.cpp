#include "app/bot/LevelRecord.h"

#include <algorithm>
#include <cstdio>

#include "course/TimerCountDown.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

// Past the time limit, a level that has not ended is stuck.
constexpr float kMostPastLimit = 30;
// The reward counts up on the success panel before it is credited.
constexpr float kSettleAfterEnd = 8;

}  // namespace

void LevelRecord::Follow(const GameManager* level, float dt) {
  if (done_ || (!started_ && !level)) return;
  if (!level) {
    // A level left early, its scene gone, has ended as far as the bot can tell.
    if (outcome_ == Outcome::kPlaying) outcome_ = Outcome::kUnfinished;
    done_ = true;
    return;
  }
  if (!started_) {
    started_ = true;
    level_ = level->currentLevel;
    vehicle_ = level->currentVehicle;
    coinsAtStart_ = PlayerPrefs::GetInt(kCoins);
    limit_ = level->totalTime;
    timeLeft_ = level->totalTime;
  }
  if (outcome_ != Outcome::kPlaying) {
    endedFor_ += dt;
    done_ = endedFor_ >= kSettleAfterEnd;
    return;
  }
  playedFor_ += dt;
  knockOuts_ = level->EnemyCarCount;
  if (const auto* timer = FindObjectOfType<TimerCountDown>()) timeLeft_ = timer->totalTime;
  const bool over = level->win || level->gameover;
  const bool stuck = playedFor_ > limit_ + kMostPastLimit;
  if (over || stuck) {
    outcome_ = level->win ? Outcome::kWon : over ? Outcome::kLost : Outcome::kUnfinished;
    if (outcome_ == Outcome::kLost) failReason_ = level->failReason;
    timeUsed_ = std::clamp(limit_ - timeLeft_, 0.0f, limit_);
  }
}

std::string LevelRecord::Summary() const {
  const char* outcome = outcome_ == Outcome::kWon    ? "won"
                        : outcome_ == Outcome::kLost ? "lost"
                                                     : "unfinished";
  char text[200];
  std::snprintf(text, sizeof text,
                "autoplay: level %d, vehicle %d, %s, %.1f s of %.0f s, %d coins, %d knock-outs",
                level_, vehicle_, outcome, timeUsed_, limit_,
                PlayerPrefs::GetInt(kCoins) - coinsAtStart_, knockOuts_);
  // Why a level was lost is what anyone reading a failed run asks first.
  return failReason_.empty() ? text : text + (" (" + failReason_ + ")");
}

}  // namespace ringroad
