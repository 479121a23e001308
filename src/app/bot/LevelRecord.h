#pragma once

#include <string>

namespace ringroad {

class GameManager;

// One level as the bot's summary tells it, followed frame by frame from its start to its end.
class LevelRecord {
 public:
  enum class Outcome { kPlaying, kWon, kLost, kUnfinished };

  // One frame; `level` is null when no level scene is running.
  void Follow(const GameManager* level, float dt);
  bool started() const { return started_; }
  // Once the reward of an ended level has been credited, or its scene went away early.
  bool done() const { return done_; }
  Outcome outcome() const { return outcome_; }
  int level() const { return level_; }
  // "autoplay: level 0, vehicle 0, won, 6.6 s of 90 s, 650 coins, 0 knock-outs"
  std::string Summary() const;

 private:
  bool started_ = false;
  bool done_ = false;
  int level_ = 0;
  int vehicle_ = 0;
  int coinsAtStart_ = 0;
  float limit_ = 0;
  float timeLeft_ = 0;
  float playedFor_ = 0;
  float endedFor_ = 0;
  Outcome outcome_ = Outcome::kPlaying;
  float timeUsed_ = 0;
  int knockOuts_ = 0;
  std::string failReason_;
};

}  // namespace ringroad
