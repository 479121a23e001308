#include "app/bot/Autoplay.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameSession.h"
#include "app/bot/LevelBot.h"
#include "app/bot/LevelRecord.h"
#include "app/bot/MemoryWatch.h"
#include "app/bot/MenuWalk.h"
#include "app/bot/RoamRecord.h"
#include "level/GameManager.h"
#include "platform/ads_sdk/FullScreenAdScreen.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

// Game seconds to reach the level through the loader and the menu.
constexpr float kMostToReachLevel = 120;

// The player's part of every frame: closing ads, the menu's taps and the drive buttons.
class Player {
 public:
  explicit Player(const CommandLine& options) : console_(Host(options.frameSeconds)) {
    if (!options.level && !options.mode) {
      const int furthest = std::clamp(PlayerPrefs::GetInt(ModeLevelsUnlockedKey(0)), 0, kLastLevel);
      menu_.emplace(PlayerPrefs::GetInt(kCurrentVehicle), furthest);
    }
  }

  // One frame of the game and of the player; false, with a line on `errors`, when the run
  // cannot go on.
  bool Frame(GameSession& session, float dt, std::ostream& errors) {
    // The player closes a full-screen ad once the game has gone behind it.
    if (session.inBackground()) FullScreenAdScreen::Close();
    if (menu_) {
      if (const std::string error = menu_->Frame(console_, dt); !error.empty()) {
        errors << "autoplay: the menu would not go on: " << error << '\n';
        return false;
      }
    }
    bot_.Frame(dt);
    session.Frame(dt);
    if (!RunningLevel() && (waited_ += dt) > kMostToReachLevel) {
      errors << "autoplay: no level began within " << kMostToReachLevel << " s of game time\n";
      return false;
    }
    if (RunningLevel()) waited_ = 0;
    return true;
  }

  // A fresh bot for the level that loads next, which knows nothing of the last.
  void NextLevel() { bot_ = LevelBot(); }

  static const GameManager* RunningLevel() {
    const GameManager* level = GameManager::instance.Get();
    return level && SceneManager::GetActiveScene().buildIndex == kLevelScene ? level : nullptr;
  }

 private:
  static ConsoleHost Host(float frameSeconds) {
    ConsoleHost host;
    host.frameSeconds = frameSeconds;
    host.print = [](std::string_view) {};
    return host;
  }

  Console console_;
  std::optional<MenuWalk> menu_;
  LevelBot bot_;
  float waited_ = 0;  // game seconds with no level running
};

int Roam(const CommandLine& options, GameSession& session, Player& player, std::ostream& out,
         std::ostream& errors) {
  RoamRecord record(*options.playFor, options.knockOutGoal);
  while (!record.done()) {
    if (!player.Frame(session, options.frameSeconds, errors)) return 1;
    record.Follow(Player::RunningLevel(), options.frameSeconds);
  }
  out << record.Summary() << '\n';
  return record.GoalMet() ? 0 : 1;
}

// One level, or a run of them back to back: the soak that shows memory settling.
int PlayLevels(const CommandLine& options, GameSession& session, Player& player, std::ostream& out,
               std::ostream& errors) {
  MemoryWatch memory;
  int won = 0;
  for (int played = 1;; ++played) {
    LevelRecord record;
    while (!record.done()) {
      if (!player.Frame(session, options.frameSeconds, errors)) return 1;
      record.Follow(Player::RunningLevel(), options.frameSeconds);
    }
    out << record.Summary() << '\n';
    out.flush();
    const bool win = record.outcome() == LevelRecord::Outcome::kWon;
    if (options.levelRun == 1) return win ? 0 : 1;
    won += win ? 1 : 0;
    const std::string grown = memory.Sample(played, ResidentBytes());
    if (!grown.empty() || played == options.levelRun) {
      out << "autoplay: " << played << " levels, " << won << " won; " << memory.Report() << '\n';
      if (!grown.empty()) errors << "autoplay: " << grown << '\n';
      return grown.empty() ? 0 : 1;
    }
    // The next level is chosen as --level chooses one, and its scene loads afresh.
    PlayerPrefs::SetInt(kLevelNo, (record.level() + 1) % kLevelCount);
    Time::SetTimeScale(1);
    SceneManager::LoadScene(kLevelScene);
    player.NextLevel();
  }
}

}  // namespace

int RunAutoplay(const CommandLine& options, GameSession& session, std::ostream& out,
                std::ostream& errors) {
  Player player(options);
  return options.playFor ? Roam(options, session, player, out, errors)
                         : PlayLevels(options, session, player, out, errors);
}

}  // namespace ringroad
