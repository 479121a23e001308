#include "app/bot/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameSession.h"
#include "app/bot/LevelBot.h"
#include "app/bot/MenuWalk.h"
#include "course/TimerCountDown.h"
#include "level/GameManager.h"
#include "platform/ads_sdk/FullScreenAdScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

// Game seconds to reach the level through the loader and the menu.
constexpr float kMostToReachLevel = 120;
// Past the time limit, a level that has not ended is stuck.
constexpr float kMostPastLimit = 30;
// The reward counts up on the success panel before it is credited.
constexpr float kSettleAfterEnd = 8;

enum class Outcome { kPlaying, kWon, kLost, kUnfinished };

struct LevelRecord {
  bool started = false;
  int level = 0;
  int vehicle = 0;
  int coinsAtStart = 0;
  float limit = 0;
  float timeLeft = 0;
  float playedFor = 0;
  float endedFor = 0;
  Outcome outcome = Outcome::kPlaying;
  float timeUsed = 0;
  int knockOuts = 0;
};

std::string Summary(const LevelRecord& record, int coins) {
  const char* outcome = record.outcome == Outcome::kWon    ? "won"
                        : record.outcome == Outcome::kLost ? "lost"
                                                           : "unfinished";
  char text[200];
  std::snprintf(text, sizeof text,
                "autoplay: level %d, vehicle %d, %s, %.1f s of %.0f s, %d coins, %d knock-outs",
                record.level, record.vehicle, outcome, record.timeUsed, record.limit, coins,
                record.knockOuts);
  return text;
}

void Follow(LevelRecord& record, const GameManager& level, float dt) {
  if (!record.started) {
    record.started = true;
    record.level = level.currentLevel;
    record.vehicle = level.currentVehicle;
    record.coinsAtStart = PlayerPrefs::GetInt(kCoins);
    record.limit = level.totalTime;
    record.timeLeft = level.totalTime;
  }
  if (record.outcome != Outcome::kPlaying) {
    record.endedFor += dt;
    return;
  }
  record.playedFor += dt;
  record.knockOuts = level.EnemyCarCount;
  if (const auto* timer = FindObjectOfType<TimerCountDown>()) record.timeLeft = timer->totalTime;
  const bool over = level.win || level.gameover;
  const bool stuck = record.playedFor > record.limit + kMostPastLimit;
  if (over || stuck) {
    record.outcome = level.win ? Outcome::kWon : over ? Outcome::kLost : Outcome::kUnfinished;
    record.timeUsed = std::clamp(record.limit - record.timeLeft, 0.0f, record.limit);
  }
}

}  // namespace

int RunAutoplay(const CommandLine& options, GameSession& session, std::ostream& out,
                std::ostream& errors) {
  const float dt = options.frameSeconds;
  ConsoleHost host;
  host.frameSeconds = dt;
  host.print = [](std::string_view) {};
  Console console(host);
  std::optional<MenuWalk> menu;
  if (!options.level) {
    const int furthest = std::clamp(PlayerPrefs::GetInt(ModeLevelsUnlockedKey(0)), 0, kLastLevel);
    menu.emplace(PlayerPrefs::GetInt(kCurrentVehicle), furthest);
  }
  LevelBot bot;
  LevelRecord record;
  float beforeLevel = 0;
  for (;;) {
    // The player closes a full-screen ad once the game has gone behind it.
    if (session.inBackground()) FullScreenAdScreen::Close();
    if (menu) {
      if (const std::string error = menu->Frame(console, dt); !error.empty()) {
        errors << "autoplay: the menu would not go on: " << error << '\n';
        return 1;
      }
    }
    bot.Frame(dt);
    session.Frame(dt);
    const GameManager* level = GameManager::instance.Get();
    const bool inLevel = level && SceneManager::GetActiveScene().buildIndex == kLevelScene;
    if (inLevel) Follow(record, *level, dt);
    // A level left early (its scene gone) has ended as far as the bot can tell.
    if (record.started && (!inLevel || record.outcome != Outcome::kPlaying)) {
      if (!inLevel && record.outcome == Outcome::kPlaying) record.outcome = Outcome::kUnfinished;
      if (!inLevel || record.endedFor >= kSettleAfterEnd) {
        out << Summary(record, PlayerPrefs::GetInt(kCoins) - record.coinsAtStart) << '\n';
        out.flush();
        return record.outcome == Outcome::kWon ? 0 : 1;
      }
    } else if (!record.started && (beforeLevel += dt) > kMostToReachLevel) {
      errors << "autoplay: no level began within " << kMostToReachLevel << " s of game time\n";
      return 1;
    }
  }
}

}  // namespace ringroad
