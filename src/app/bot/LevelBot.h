#pragma once

#include <vector>

#include "app/bot/BotDriver.h"
#include "app/bot/NavGrid.h"
#include "app/bot/WayBack.h"
#include "platform/core/Ref.h"

namespace ringroad {

class GameObject;
class GameManager;

// Plays the running level as a player would: reads what the level offers (its finish line, the
// rings and coins on the way, the opponents to knock out, health pickups) and drives there. In
// a level without a finish line, and in free roam, it hunts opponents.
class LevelBot {
 public:
  // One frame before the game's own; does nothing until the drive buttons are live.
  void Frame(float dt);

 private:
  struct Goal {
    Ref<GameObject> target;
    Pace pace = Pace::kSteady;
  };

  Goal ChooseGoal(const GameManager& level, const Vector3& from, float health) const;
  Goal Hunt(const Vector3& from) const;
  bool GivenUp(const GameObject* object) const;
  // Gives up the pickup the bot is after, for good or, a heart, for a while.
  void GiveUpGoal();
  void Survey(const GameManager& level, const Vector3& from);
  void Replan(const Vector3& from, float speed);
  // Whether the bot has stayed in one spot through a fight, and so should break away.
  bool HeldInPlace(const Vector3& at, float dt);
  // Whether the hunted opponent has stayed close beside the car, out of reach of its nose.
  bool Circling(const Transform& car, float dt);
  // Where to break away to from `at`: clear ground a short drive off, away from the opponents.
  Vector3 OpenGround(const Vector3& at) const;
  // Whether the bot should be backing away from its prey for another run at it.
  bool BackingOff(const Vector3& at, float dt);
  void PressReset();

  // Free roam's endless fights are picked and broken off its own way; an arena's are to be won.
  bool roaming_ = false;
  NavGrid grid_;
  BotDriver driver_;
  std::vector<Vector3> path_;
  Goal goal_;
  float sinceReplan_ = 1e9f;
  float sinceSurvey_ = 0;
  float onGoalFor_ = 0;
  Vector3 anchor_{0.0f};  // where the bot last got going from
  float inPlaceFor_ = 0;
  float besideFor_ = 0;
  std::vector<Vector3> escape_;
  float escapeFor_ = 0;
  float againstPreyFor_ = 0;
  float backingOffFor_ = 0;
  struct Abandoned {
    Ref<GameObject> pickup;
    float until;  // on the bot's clock
  };
  std::vector<Abandoned> givenUp_;  // pickups the bot could not reach
  WayBack wayBack_;
  float clock_ = 0;  // seconds of this level
};

}  // namespace ringroad
