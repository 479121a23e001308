#include "app/bot/LevelBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/bot/FlatDistance.h"
#include "course/EnemyHealth.h"
#include "course/Healthbar.h"
#include "course/TimerCountDown.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/DriveButtons.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

constexpr float kReplanEvery = 0.25f;  // seconds
constexpr float kGiveUpAfter = 20.0f;
constexpr float kHeartRetry = 15.0f;  // seconds before a heart given up on is tried again
// A pickup is worth a detour of this many metres off the way to the finish while time allows.
constexpr float kDetour = 45.0f;
constexpr float kDetourUnderFire = 8.0f;
constexpr float kSpareTime = 30.0f;
// Below the first health a heart is worth the drive; below the second it is in a fight.
constexpr float kLowHealth = 0.5f;
constexpr float kHurt = 0.85f;
constexpr float kSurveyMargin = 25.0f;
constexpr float kSmallestSurvey = 60.0f;
constexpr float kLargestSurvey = 360.0f;
// The survey moves with the car once it or its goal comes this close to the surveyed edge.
constexpr float kSurveyEdge = 40.0f;
constexpr float kLeastBetweenSurveys = 5.0f;  // seconds
// An opponent whose nose points at the bot hits back; one side-on or going away does not, so
// it counts as this many metres nearer.
constexpr float kSideOnBonus = 25.0f;
constexpr float kFacingCosine = 0.5f;
// An opponent's hit harms by its own speed, so a slow one is the safer fight: each m/s it moves
// counts as this many metres farther.
constexpr float kSpeedPenalty = 5.0f;
// A wounded opponent is the quicker knock-out: full loss of health counts as this many metres.
constexpr float kWoundedBonus = 30.0f;
// The prey already chased counts as this many metres nearer, so the bot does not dither between
// two.
constexpr float kStaying = 10.0f;
// Nitro is kept for the last run at an opponent, when it is this near.
constexpr float kChargeDistance = 70.0f;
constexpr float kAlongside = 12.0f;
// An opponent charging faster than this (m/s) that would pass within the near miss inside the
// warning (s) is swerved from, across its line by the swerve distance.
constexpr float kChargeSpeed = 14.0f;
constexpr float kSwerveWarning = 1.2f;
constexpr float kNearMiss = 4.0f;
constexpr float kSwerveDistance = 20.0f;
// A fight that keeps the bot within a few metres for this long has it jammed, in a corner or
// against a wall with opponents at it: it drives out into the open for a while.
constexpr float kProgressRadius = 6.0f;
constexpr float kMostInPlace = 5.0f;
constexpr float kEscapeTime = 3.0f;
// Two cars turning about each other at close quarters, each off the other's nose, would circle
// slowly for ever: past this long the bot drives off for a run-up instead.
constexpr float kBesideAngle = 1.0f;  // radians off the nose
constexpr float kMostBeside = 3.0f;   // seconds
// It breaks away this far, along the clear line that ends farthest from the opponents.
constexpr float kBreakAway = 30.0f;
constexpr int kBreakAwayLines = 16;
// A ram hurts as it lands; pushing on does nothing. After this long against its prey the bot
// backs away for a run-up, until it is this far off or the time is up.
constexpr float kContact = 5.5f;
constexpr float kMostPush = 0.5f;
constexpr float kRunUp = 18.0f;
constexpr float kBackOffTime = 3.0f;
constexpr float kMostLead = 1.0f;        // seconds of an opponent's motion aimed ahead of it
constexpr float kSlowestClosing = 8.0f;  // m/s assumed when judging the lead

const char* const kPickups[] = {"BigRing", "Ring", "Ring1"};

std::vector<GameObject*> Tagged(const char* tag) {
  return GameObject::FindGameObjectsWithTag(tag);
}

std::vector<GameObject*> StandingOpponents() {
  std::vector<GameObject*> standing;
  for (GameObject* opponent : Tagged("Enemy")) {
    const auto* health = opponent->GetComponent<EnemyHealth>();
    if (health && !health->once) standing.push_back(opponent);
  }
  return standing;
}

float FlatDistanceToNearest(const std::vector<GameObject*>& objects, const Vector3& from) {
  float nearest = std::numeric_limits<float>::infinity();
  for (GameObject* object : objects)
    nearest = std::min(nearest, FlatDistance(object->transform().position(), from));
  return nearest;
}

GameObject* Nearest(const std::vector<GameObject*>& objects, const Vector3& from) {
  GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (GameObject* object : objects) {
    const float d = FlatDistance(object->transform().position(), from);
    if (d < best) best = d, nearest = object;
  }
  return nearest;
}

float PlayerHealth(const GameObject& car) {
  const auto* bar = car.GetComponent<Healthbar>();
  const auto* fill = bar && bar->healthbar ? bar->healthbar->GetComponent<Image>() : nullptr;
  return fill ? fill->fillAmount() : 1.0f;
}

float TimeLeft() {
  const auto* timer = FindObjectOfType<TimerCountDown>();
  return timer ? timer->totalTime : std::numeric_limits<float>::infinity();
}

Vector3 VelocityOf(const GameObject& object) {
  const auto* body = object.GetComponent<Rigidbody>();
  return body ? body->velocity() : Vector3(0.0f);
}

// Which way to swerve when an opponent's charge is about to land on the bot, whose car is at `at`
// moving at `velocity`: square off its line, first on the side the bot already lies to. None when
// no charge is coming.
std::optional<Vector3> Swerve(const Vector3& at, const Vector3& velocity) {
  for (GameObject* opponent : StandingOpponents()) {
    const Transform& body = opponent->transform();
    const Vector3 theirs = VelocityOf(*opponent);
    const Vector3 gap = body.position() - at;
    Vector3 closing = theirs - velocity;
    closing.y = 0;
    const float closingSquared = glm::dot(closing, closing);
    // A charge met faster than it comes harms it more than the bot: that one is taken.
    const float theirSpeed = glm::length(theirs);
    if (theirSpeed < kChargeSpeed || theirSpeed < glm::length(velocity) || closingSquared < 1)
      continue;
    const float when = -(gap.x * closing.x + gap.z * closing.z) / closingSquared;
    if (when <= 0 || when > kSwerveWarning) continue;
    const Vector3 miss = gap + closing * when;
    if (std::hypot(miss.x, miss.z) > kNearMiss) continue;
    Vector3 across(-theirs.z, 0, theirs.x);
    across = glm::normalize(across);
    return glm::dot(across, -gap) < 0 ? -across : across;
  }
  return std::nullopt;
}

// Free roam never ends at a finish line: driving through one would end the roam as a win.
bool FinishEndsTheLevel(const GameManager& level) {
  return level.currentLevel != kFreeRoamLevel;
}

}  // namespace

void LevelBot::Survey(const GameManager& level, const Vector3& from) {
  float reach = kSmallestSurvey;
  for (const char* tag : {"FinishLine", "BigRing", "Ring", "Ring1", "Health", "Enemy"}) {
    for (GameObject* object : Tagged(tag)) {
      reach = std::max(reach, FlatDistance(object->transform().position(), from) + kSurveyMargin);
    }
  }
  grid_.Build(from, std::min(reach, kLargestSurvey),
              FinishEndsTheLevel(level) ? nullptr : "FinishLine");
  wayBack_.CloseIn(grid_);
  sinceSurvey_ = 0;
}

bool LevelBot::GivenUp(const GameObject* object) const {
  return std::any_of(givenUp_.begin(), givenUp_.end(), [&](const Abandoned& given) {
    return given.pickup.Get() == object && clock_ < given.until;
  });
}

void LevelBot::GiveUpGoal() {
  // A heart comes back and the fight moves on, so one the bot was held short of is worth another
  // try later; a coin or a ring stays where it could not be reached.
  const bool heart = goal_.target->CompareTag("Health");
  givenUp_.push_back(
      {goal_.target, heart ? clock_ + kHeartRetry : std::numeric_limits<float>::infinity()});
  goal_.target = nullptr;
}

LevelBot::Goal LevelBot::Hunt(const Vector3& from) const {
  GameObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::infinity();
  GameObject* incoming = nullptr;
  float nearestIncoming = kChargeDistance;
  for (GameObject* opponent : StandingOpponents()) {
    const Transform& body = opponent->transform();
    const Vector3 toBot = from - body.position();
    const float distance = FlatDistance(from, body.position());
    const Vector3 nose = body.forward();
    const float facing = distance > 0 ? (nose.x * toBot.x + nose.z * toBot.z) / distance : 1;
    const Vector3 velocity = VelocityOf(*opponent);
    const float closing =
        distance > 0 ? (velocity.x * toBot.x + velocity.z * toBot.z) / distance : 0;
    if (closing > kChargeSpeed && distance < nearestIncoming)
      nearestIncoming = distance, incoming = opponent;
    const auto* health = opponent->GetComponent<EnemyHealth>();
    const auto* bar =
        health && health->healthbar ? health->healthbar->GetComponent<Image>() : nullptr;
    const float wounded = bar ? 1 - bar->fillAmount() : 0;
    const float score = distance - (facing < kFacingCosine ? kSideOnBonus : 0) -
                        wounded * kWoundedBonus +
                        (roaming_ ? glm::length(velocity) * kSpeedPenalty : 0) -
                        (opponent == goal_.target.Get() ? kStaying : 0);
    if (score < bestScore) bestScore = score, best = opponent;
  }
  // A charge lands whatever the bot does; met nose first at speed, it harms the charger too.
  if (incoming && roaming_) return {incoming, Pace::kCharge};
  return best ? Goal{best, bestScore < kChargeDistance ? Pace::kCharge : Pace::kSteady} : Goal{};
}

LevelBot::Goal LevelBot::ChooseGoal(const GameManager& level, const Vector3& from,
                                    float health) const {
  const std::vector<GameObject*> finishes =
      FinishEndsTheLevel(level) ? Tagged("FinishLine") : std::vector<GameObject*>();
  // In a fight, an opponent alongside rams on whatever the bot was after; the only answer is to
  // ram back, unless the bot is too hurt to last and a heart would mend it.
  if (Goal prey = Hunt(from);
      finishes.empty() && health >= kLowHealth && prey.target &&
      FlatDistance(from, prey.target->transform().position()) < kAlongside) {
    return prey;
  }
  GameObject* finish = Nearest(finishes, from);
  // A heart given up on (the bot was pinned on the way) leaves the others worth the drive.
  std::vector<GameObject*> hearts = Tagged("Health");
  std::erase_if(hearts, [&](const GameObject* heart) { return GivenUp(heart); });
  if (GameObject* heart = Nearest(hearts, from)) {
    const float toHeart = FlatDistance(from, heart->transform().position());
    // A finish nearer than the heart ends the level before the health matters.
    const bool finishFirst = finish && FlatDistance(from, finish->transform().position()) < toHeart;
    // In a fight every hit counts; on the way to a finish only a heavy one.
    const bool worthIt = health < kLowHealth || !finish;
    if (health < kHurt && worthIt && !finishFirst)
      return {heart, finish ? Pace::kRush : Pace::kCharge};
  }
  if (finish) {
    const Vector3 end = finish->transform().position();
    const float direct = FlatDistance(from, end);
    GameObject* best = nullptr;
    // With opponents about, every second spent on pickups is a second of being rammed.
    float bestDetour = StandingOpponents().empty() ? kDetour : kDetourUnderFire;
    if (TimeLeft() > kSpareTime) {
      for (const char* tag : kPickups) {
        for (GameObject* pickup : Tagged(tag)) {
          if (GivenUp(pickup)) continue;
          const Vector3 at = pickup->transform().position();
          const float detour = FlatDistance(from, at) + FlatDistance(at, end) - direct;
          if (detour < bestDetour) bestDetour = detour, best = pickup;
        }
      }
    }
    return best ? Goal{best, Pace::kSteady} : Goal{finish, Pace::kRush};
  }
  if (Goal prey = Hunt(from); prey.target) return prey;
  for (const char* tag : kPickups) {
    if (GameObject* pickup = Nearest(Tagged(tag), from); pickup && !GivenUp(pickup))
      return {pickup, Pace::kSteady};
  }
  return {};
}

void LevelBot::Replan(const Vector3& from, float speed) {
  path_.clear();
  if (!goal_.target) return;
  Vector3 to = goal_.target->transform().position();
  const Vector3 theirs = VelocityOf(*goal_.target);
  // Aimed where the opponent will be by the time the bot gets there, unless it is closing in:
  // leading a chaser from behind would aim the bot away from it.
  if (goal_.target->CompareTag("Enemy") && glm::dot(theirs, from - to) <= 0) {
    const float closing = std::max(speed, kSlowestClosing);
    to += theirs * std::min(FlatDistance(from, to) / closing, kMostLead);
  }
  path_ = grid_.Path(from, to);
  if (!path_.empty()) return;
  // A pickup no way reaches lies beside a hurdle or out of reach: heading straight for it would
  // only end the run.
  if (!goal_.target->CompareTag("FinishLine") && !goal_.target->CompareTag("Enemy")) {
    GiveUpGoal();
    return;
  }
  path_ = {to};
}

Vector3 LevelBot::OpenGround(const Vector3& at) const {
  const std::vector<GameObject*> opponents = StandingOpponents();
  Vector3 best = grid_.centre();
  float farthest = -1;
  for (int line = 0; line < kBreakAwayLines; ++line) {
    const float angle = 2 * glm::pi<float>() * static_cast<float>(line) / kBreakAwayLines;
    const Vector3 way(std::sin(angle), 0, std::cos(angle));
    const Vector3 end = at + way * kBreakAway;
    bool clear = grid_.Covers(end, 0);
    for (float share = 0.25f; clear && share <= 1; share += 0.25f)
      clear = !grid_.Blocked(at + way * (kBreakAway * share));
    if (!clear) continue;
    const float nearest = FlatDistanceToNearest(opponents, end);
    if (nearest > farthest) farthest = nearest, best = end;
  }
  return best;
}

bool LevelBot::Circling(const Transform& car, float dt) {
  const Vector3 gap = goal_.target->transform().position() - car.position();
  const float offNose =
      std::fabs(std::atan2(glm::dot(gap, car.right()), glm::dot(gap, car.forward())));
  const bool beside = FlatDistance(gap, Vector3(0.0f)) < kAlongside && offNose > kBesideAngle;
  besideFor_ = beside ? besideFor_ + dt : 0;
  if (besideFor_ < kMostBeside) return false;
  besideFor_ = 0;
  return true;
}

bool LevelBot::HeldInPlace(const Vector3& at, float dt) {
  if (FlatDistance(at, anchor_) > kProgressRadius) {
    anchor_ = at;
    inPlaceFor_ = 0;
    return false;
  }
  inPlaceFor_ += dt;
  if (inPlaceFor_ < kMostInPlace) return false;
  inPlaceFor_ = 0;
  return true;
}

bool LevelBot::BackingOff(const Vector3& at, float dt) {
  const float gap = FlatDistance(at, goal_.target->transform().position());
  if (backingOffFor_ > 0) {
    backingOffFor_ = gap > kRunUp ? 0 : backingOffFor_ - dt;
    return backingOffFor_ > 0;
  }
  againstPreyFor_ = gap < kContact ? againstPreyFor_ + dt : 0;
  if (againstPreyFor_ < kMostPush) return false;
  againstPreyFor_ = 0;
  backingOffFor_ = kBackOffTime;
  return true;
}

void LevelBot::PressReset() {
  // The same button a player presses when the car is stuck.
  if (GameObject* reset = GameObject::Find("ResetButton")) {
    if (auto* button = reset->GetComponent<Button>()) button->Click();
  }
}

void LevelBot::Frame(float dt) {
  GameManager* level = GameManager::instance.Get();
  auto* buttons = FindObjectOfType<DriveButtons>();
  if (!level || !buttons || !level->vehicleObj) return;
  auto* car = level->vehicleObj->GetComponent<VehicleController>();
  if (!car) return;
  if (level->win || level->gameover) {
    driver_.Release(*buttons);
    return;
  }
  const Vector3 at = car->transform().position();
  roaming_ = !FinishEndsTheLevel(*level);
  sinceSurvey_ += dt;
  const bool goalOutside =
      goal_.target && !grid_.Covers(goal_.target->transform().position(), kSurveyEdge);
  if (!grid_.built() ||
      (sinceSurvey_ > kLeastBetweenSurveys && (!grid_.Covers(at, kSurveyEdge) || goalOutside))) {
    Survey(*level, at);
  }
  sinceReplan_ += dt;
  onGoalFor_ += dt;
  clock_ += dt;
  if (goal_.target && !goal_.target->activeInHierarchy()) goal_.target = nullptr;
  if (goal_.target && onGoalFor_ > kGiveUpAfter && !goal_.target->CompareTag("FinishLine") &&
      !goal_.target->CompareTag("Enemy")) {
    GiveUpGoal();
  }
  if (sinceReplan_ >= kReplanEvery || !goal_.target) {
    sinceReplan_ = 0;
    const Goal next = ChooseGoal(*level, at, PlayerHealth(*level->vehicleObj));
    if (next.target.Get() != goal_.target.Get()) onGoalFor_ = 0;
    goal_ = next;
    Replan(at, std::fabs(car->forwardSpeed()) / 3.6f);
  }
  const bool hunting = goal_.target && goal_.target->CompareTag("Enemy");
  // On the way to a heart with opponents about, what holds the car is them.
  const bool fighting = hunting || (goal_.target && goal_.target->CompareTag("Health") &&
                                    !StandingOpponents().empty());
  const bool heldInPlace = HeldInPlace(at, dt);
  if (heldInPlace && !fighting) {
    // Whatever holds the car short of a pickup, another try at it would hold it there again.
    if (goal_.target && !goal_.target->CompareTag("FinishLine")) GiveUpGoal();
    // Held with no opponent at it, the car is in a place it cannot drive out of.
    if (FlatDistanceToNearest(StandingOpponents(), at) > kAlongside)
      wayBack_.Leave(at, grid_, driver_);
    sinceReplan_ = kReplanEvery;
  }
  if (wayBack_.BackingOut(*buttons, *car, driver_, dt)) return;
  wayBack_.Lay(at);
  const bool jammed = fighting && heldInPlace;
  if (jammed || (hunting && roaming_ && Circling(car->transform(), dt))) {
    escapeFor_ = kEscapeTime;
    if (jammed) driver_.BackOut();
    const Vector3 open = OpenGround(at);
    escape_ = grid_.Path(at, open);
    if (escape_.empty()) escape_ = {open};
  }
  if (escapeFor_ > 0) {
    escapeFor_ -= dt;
    if (driver_.Drive(*buttons, *car, escape_, Pace::kCharge, dt)) PressReset();
    return;
  }

  // A run-up begun at one prey means nothing after a detour for a heart.
  if (!hunting) backingOffFor_ = againstPreyFor_ = 0;
  if (hunting && BackingOff(at, dt)) {
    driver_.BackAway(*buttons, *car, goal_.target->transform().position());
    return;
  }
  if (const auto swerve = hunting ? Swerve(at, VelocityOf(*level->vehicleObj)) : std::nullopt) {
    // A swerve into a wall is worse than the hit, and a wall is on the way on one side or both.
    for (const Vector3 side : {*swerve, -*swerve}) {
      const Vector3 to = at + side * kSwerveDistance;
      if (!grid_.Blocked(to) && !grid_.Blocked(at + side * (kSwerveDistance / 2))) {
        driver_.StopBackingOut();
        driver_.Drive(*buttons, *car, {to}, Pace::kCharge, dt);
        return;
      }
    }
  }
  if (driver_.Drive(*buttons, *car, path_, goal_.pace, dt)) PressReset();
}

}  // namespace ringroad
