/*
 * Follows a stretch of free roam frame by frame and judges it by time driven, knock-outs and error
 * lines. Follow copies the level's figures into the record, so GoalMet and Summary can still be
 * asked once the scene is gone. Coins and log lines are instead read afresh at each call and
 * compared with the counts kept from the start.
 */
#include "app/bot/RoamRecord.h"

#include <algorithm>
#include <cstdio>

#include "level/GameManager.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

// The log is measured here and not at the first level frame, so errors logged while the level
// loads count against the run.
RoamRecord::RoamRecord(float playFor, int knockOutGoal)
    : playFor_(playFor), knockOutGoal_(knockOutGoal), logLinesBefore_(Log::Lines().size()) {}

void RoamRecord::Follow(const GameManager* level, float dt) {
  if (done_ || (!started_ && !level)) return;
  if (!level) {
    // The time is still short of playFor_ here, so a scene left early misses the goal.
    done_ = true;
    return;
  }
  if (!started_) {
    started_ = true;
    vehicle_ = level->currentVehicle;
    coinsAtStart_ = PlayerPrefs::GetInt(kCoins);
  }
  playedFor_ += dt;
  knockOuts_ = level->EnemyCarCount;
  wrecked_ = level->gameover;
  // A wreck on the very frame the time runs out still counts as a wreck.
  done_ = wrecked_ || playedFor_ >= playFor_;
}

std::size_t RoamRecord::ErrorLines() const {
  const std::vector<LogLine>& lines = Log::Lines();
  // A cleared log starts over; every line in it is then the run's.
  const auto from = lines.begin() + static_cast<std::ptrdiff_t>(
                                        logLinesBefore_ <= lines.size() ? logLinesBefore_ : 0);
  // With 40 lines before the run and 55 now, the last 15 are looked at; with 12 now, all 12.
  return static_cast<std::size_t>(std::count_if(
      from, lines.end(), [](const LogLine& line) { return line.level == LogLevel::kError; }));
}

bool RoamRecord::GoalMet() const {
  return !wrecked_ && playedFor_ >= playFor_ && knockOuts_ >= knockOutGoal_ && ErrorLines() == 0;
}

std::string RoamRecord::Summary() const {
  const char* outcome = wrecked_ ? "wrecked" : GoalMet() ? "goal met" : "goal missed";
  char text[240];
  std::snprintf(text, sizeof text,
                "autoplay: free roam, vehicle %d, %s, %.1f s of %.0f s, %d coins, %d knock-outs of "
                "%d, %zu error lines",
                vehicle_, outcome, playedFor_, playFor_,
                PlayerPrefs::GetInt(kCoins) - coinsAtStart_, knockOuts_, knockOutGoal_,
                ErrorLines());
  return text;
}

}  // namespace ringroad
