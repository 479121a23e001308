#include "app/bot/LevelBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "course/EnemyHealth.h"
#include "course/Healthbar.h"
#include "course/TimerCountDown.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/DriveButtons.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {
namespace {

constexpr float kReplanEvery = 0.25f;               // seconds
constexpr float kThreatLookAhead[] = {0.5f, 1.0f};  // seconds
constexpr float kGiveUpAfter = 20.0f;
// A pickup is worth a detour of this many metres off the way to the finish while time allows.
constexpr float kDetour = 45.0f;
constexpr float kDetourUnderFire = 8.0f;
constexpr float kSpareTime = 30.0f;
constexpr float kLowHealth = 0.5f;
constexpr float kSurveyMargin = 25.0f;
constexpr float kSmallestSurvey = 60.0f;
constexpr float kLargestSurvey = 200.0f;

const char* const kPickups[] = {"BigRing", "Ring", "Ring1"};

float FlatDistance(const Vector3& a, const Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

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

// The ground under the start, seen past the car by rays from above on four sides.
float GroundBelow(const Vector3& at) {
  float ground = std::numeric_limits<float>::infinity();
  for (const Vector3 side :
       {Vector3(6, 0, 6), Vector3(-6, 0, 6), Vector3(6, 0, -6), Vector3(-6, 0, -6)}) {
    RaycastHit hit;
    if (Physics::Raycast(at + side + Vector3(0, 40, 0), Vector3(0, -1, 0), 100, hit,
                         Physics::kAllLayers, false)) {
      ground = std::min(ground, hit.point.y);
    }
  }
  return std::isfinite(ground) ? ground : at.y - 0.5f;
}

// Where each standing opponent is and soon will be, but the one the bot is hunting.
std::vector<Vector3> Threats(const GameObject* hunted) {
  std::vector<Vector3> points;
  for (GameObject* opponent : StandingOpponents()) {
    if (opponent == hunted) continue;
    const Vector3 at = opponent->transform().position();
    points.push_back(at);
    if (const auto* body = opponent->GetComponent<Rigidbody>()) {
      for (const float ahead : kThreatLookAhead) points.push_back(at + body->velocity() * ahead);
    }
  }
  return points;
}

}  // namespace

void LevelBot::Survey(const Vector3& from) {
  float reach = kSmallestSurvey;
  for (const char* tag : {"FinishLine", "BigRing", "Ring", "Ring1", "Health", "Enemy"}) {
    for (GameObject* object : Tagged(tag)) {
      reach = std::max(reach, FlatDistance(object->transform().position(), from) + kSurveyMargin);
    }
  }
  grid_.Build(from, std::min(reach, kLargestSurvey), GroundBelow(from));
}

LevelBot::Goal LevelBot::ChooseGoal(const GameManager& level, const Vector3& from) const {
  auto given = [&](GameObject* object) {
    return std::any_of(givenUp_.begin(), givenUp_.end(),
                       [&](const Ref<GameObject>& g) { return g.Get() == object; });
  };
  if (level.vehicleObj && PlayerHealth(*level.vehicleObj) < kLowHealth) {
    if (GameObject* heart = Nearest(Tagged("Health"), from); heart && !given(heart))
      return {heart, true};
  }
  const std::vector<GameObject*> finishes = Tagged("FinishLine");
  if (GameObject* finish = Nearest(finishes, from)) {
    const Vector3 end = finish->transform().position();
    const float direct = FlatDistance(from, end);
    GameObject* best = nullptr;
    // With opponents about, every second spent on pickups is a second of being rammed.
    float bestDetour = StandingOpponents().empty() ? kDetour : kDetourUnderFire;
    if (TimeLeft() > kSpareTime) {
      for (const char* tag : kPickups) {
        for (GameObject* pickup : Tagged(tag)) {
          if (given(pickup)) continue;
          const Vector3 at = pickup->transform().position();
          const float detour = FlatDistance(from, at) + FlatDistance(at, end) - direct;
          if (detour < bestDetour) bestDetour = detour, best = pickup;
        }
      }
    }
    return best ? Goal{best, false} : Goal{finish, true};
  }
  if (GameObject* opponent = Nearest(StandingOpponents(), from)) return {opponent, true};
  for (const char* tag : kPickups) {
    if (GameObject* pickup = Nearest(Tagged(tag), from); pickup && !given(pickup))
      return {pickup, false};
  }
  return {};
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
  if (!grid_.built()) Survey(at);
  sinceReplan_ += dt;
  onGoalFor_ += dt;
  if (goal_.target && !goal_.target->activeInHierarchy()) goal_.target = nullptr;
  if (goal_.target && onGoalFor_ > kGiveUpAfter && !goal_.target->CompareTag("FinishLine") &&
      !goal_.target->CompareTag("Enemy")) {
    givenUp_.push_back(goal_.target);
    goal_.target = nullptr;
  }
  if (sinceReplan_ >= kReplanEvery || !goal_.target) {
    sinceReplan_ = 0;
    const Goal next = ChooseGoal(*level, at);
    if (next.target.Get() != goal_.target.Get()) onGoalFor_ = 0;
    goal_ = next;
    path_.clear();
    if (goal_.target) {
      const Vector3 to = goal_.target->transform().position();
      path_ = grid_.Path(at, to, Threats(goal_.target.Get()));
      if (path_.empty()) path_ = {to};
    }
  }
  if (driver_.Drive(*buttons, *car, path_, goal_.rush, dt)) PressReset();
}

}  // namespace ringroad
