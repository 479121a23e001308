/*
 * Runs an opponent's health: crashes with the player drain the player's bar, and an empty bar of
 * its own knocks the opponent out. OnCollisionEnter picks the kind of crash from the two collider
 * tags, then holds off further body hits until EnableConEnter runs. Update polls the bar, since
 * other code drains it, and on a knock-out updates the level's count and schedules End.
 */
#include "course/EnemyHealth.h"

#include <string>

#include "course/CourseEffects.h"
#include "course/Healthbar.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

namespace {

constexpr float kRearmSeconds = 1;
constexpr float kWreckGoes = 2;
constexpr float kHeadOnSelfDamage = 0.03f;

// The player's health that a crash into one of its vehicle's colliders reaches.
Healthbar* HealthOf(GameObject& part) {
  // The collider may sit on a child object, so the search starts at the part itself and climbs to
  // the root.
  for (Transform* at = &part.transform(); at; at = at->parent()) {
    if (auto* health = at->gameObject().GetComponent<Healthbar>()) return health;
  }
  return nullptr;
}

}  // namespace

void EnemyHealth::Reflect(ClassBuilder<EnemyHealth>& reg) {
  reg.Field("healthbar", &EnemyHealth::healthbar);
  reg.Field("BrokenCar", &EnemyHealth::BrokenCar);
  reg.Field("healthFactor", &EnemyHealth::healthFactor);
  reg.Field("canColEnter", &EnemyHealth::canColEnter);
  reg.Field("once", &EnemyHealth::once);
  reg.Field("damage1", &EnemyHealth::damage1);
  reg.Field("damage2", &EnemyHealth::damage2);
  reg.Field("damage3", &EnemyHealth::damage3);
  // These names match the strings given to Invoke below, so rename them together.
  reg.Method("EnableConEnter", &EnemyHealth::EnableConEnter);
  reg.Method("End", &EnemyHealth::End);
}

void EnemyHealth::Start() {
  canColEnter = true;
  once = false;
  vehicle_ = GetComponent<VehicleController>();
}

void EnemyHealth::Update() {
  Image* bar = BarImage(healthbar);
  // The once flag makes the knock-out count a single time, though the bar stays empty on later
  // frames.
  if (once || !bar || bar->fillAmount() > 0) return;
  once = true;
  if (BrokenCar) Instantiate(BrokenCar, transform().localPosition(), Quaternion(1, 0, 0, 0));
  // Shrunk to nothing instead of destroyed, so the object lives on until End runs.
  transform().SetLocalScale(Vector3(0.0f));
  if (GameManager* level = GameManager::instance.Get()) {
    level->EnemyCarCount += 1;
    level->enemycounter = false;
    Log::Info(std::to_string(level->EnemyCarCount));
    // Compared after the increment: with totalcheckpoint at 3, the third knock-out wins. Free roam
    // is never won here, nor is a level already lost.
    if (PlayerPrefs::GetInt(kMode) != kFreeRoamMode &&
        level->EnemyCarCount == level->totalcheckpoint && !level->gameover) {
      level->win = true;
    }
  }
  Invoke("End", kWreckGoes);
}

void EnemyHealth::OnCollisionEnter(const Collision& collision) {
  GameManager* level = GameManager::instance.Get();
  if ((level && level->gameover) || collision.contacts.empty()) return;
  const ContactPoint& contact = collision.contacts.front();
  if (!contact.otherCollider || !contact.thisCollider) return;
  const std::string& other = contact.otherCollider->tag();
  const std::string& own = contact.thisCollider->tag();
  // Both fronts touching makes a head-on crash, the one kind that ignores the re-arm wait below.
  const bool headOn = other == "PlayerF" && own == "EnemyF";
  float* recorded = headOn                                 ? &damage1
                    : other == "Player" && own == "EnemyF" ? &damage2
                    : other == "Player" && own == "Enemy"  ? &damage3
                                                           : nullptr;
  if (!recorded || (!headOn && !canColEnter)) return;
  // An impact speed of 40 with healthFactor 1 records 0.4, or 40% of a full bar. Without a vehicle
  // the damage is 0.
  const float speed = vehicle_ ? vehicle_->impactSpeed() : 0;
  *recorded = speed * healthFactor / 100;
  if (level && (level->win || level->gameover)) return;
  Healthbar* player = HealthOf(contact.otherCollider->gameObject());
  // TakeHit also starts the grace period, so call it once per hit. A vehicle with no Healthbar has
  // no grace and is always harmed.
  if (!player || player->TakeHit()) {
    GameObject* playerBar = GameObject::Find("PlayerFILLINGBAR");
    Drain(playerBar ? playerBar->GetComponent<Image>() : nullptr, *recorded);
  }
  // Applies even when the player's grace refused the hit.
  if (headOn) Drain(BarImage(healthbar), kHeadOnSelfDamage);
  canColEnter = false;
  Invoke("EnableConEnter", kRearmSeconds);
}

void EnemyHealth::EnableConEnter() {
  canColEnter = true;
}

void EnemyHealth::End() {
  Destroy(&gameObject());
}

}  // namespace ringroad
