#pragma once

#include <cstddef>
#include <string>

namespace ringroad {

class GameManager;

// A stretch of free roam as the bot's summary tells it. Free roam has no finish and no win, so
// the goal is the bot's own: to drive for the time given without being wrecked, knock out a
// number of opponents meanwhile, and leave no error line in the log.
class RoamRecord {
 public:
  RoamRecord(float playFor, int knockOutGoal);

  // One frame; `level` is null when no level scene is running.
  void Follow(const GameManager* level, float dt);
  bool started() const { return started_; }
  // Once the time is up, the car was wrecked or the scene went away.
  bool done() const { return done_; }
  bool GoalMet() const;
  // "autoplay: free roam, vehicle 0, goal met, 300.0 s of 300 s, 120 coins, 7 knock-outs of 5,
  // 0 error lines"
  std::string Summary() const;

 private:
  std::size_t ErrorLines() const;

  float playFor_;
  int knockOutGoal_;
  std::size_t logLinesBefore_;
  bool started_ = false;
  bool done_ = false;
  bool wrecked_ = false;
  int vehicle_ = 0;
  int coinsAtStart_ = 0;
  float playedFor_ = 0;
  int knockOuts_ = 0;
};

}  // namespace ringroad
