/*
 * Runs the player's health: it damages opponents in crashes, handles coins, health pickups and
 * barriers, and wrecks the vehicle when the bar is empty. OnCollisionEnter drains the opponent's
 * bar, while the opponent's own script drains this one after asking TakeHit. Update polls the bar
 * and, on a wreck, marks the level lost at once but leaves MissionFail to End, a few seconds
 * later.
 */
#include "course/Healthbar.h"

#include <string>

#include "course/CourseEffects.h"
#include "course/walls.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/Coins.h"

namespace ringroad {

namespace {

constexpr float kRearmSeconds = 1;
// Seconds from taking a health pickup to its return.
constexpr float kPickupReturns = 20;
constexpr float kWreckToFail = 3;
// Fraction of a full bar the player loses in its own head-on hit.
constexpr float kHeadOnSelfDamage = 0.01f;

}  // namespace

Image* OpponentBarOf(GameObject& hit) {
  Transform* at = hit.transform().root();
  for (int depth = 0; depth < 3; ++depth) {
    // Checked at each step so that GetChild(0) is never asked of a childless transform.
    if (at->childCount() == 0) return nullptr;
    at = at->GetChild(0);
  }
  return at->gameObject().GetComponent<Image>();
}

void Healthbar::Reflect(ClassBuilder<Healthbar>& reg) {
  reg.Field("healthbar", &Healthbar::healthbar);
  reg.Field("BrokenCar", &Healthbar::BrokenCar);
  reg.Field("coins", &Healthbar::coins);
  reg.Field("Sound", &Healthbar::Sound);
  reg.Field("Particles", &Healthbar::Particles);
  reg.Field("Sound1", &Healthbar::Sound1);
  reg.Field("healthFactor", &Healthbar::healthFactor);
  reg.Field("hitGrace", &Healthbar::hitGrace).Range(0, 10);
  reg.Field("canColEnter", &Healthbar::canColEnter);
  reg.Field("once", &Healthbar::once);
  reg.Field("healthreagain", &Healthbar::healthreagain);
  reg.Field("damage", &Healthbar::damage);
  reg.Field("damage1", &Healthbar::damage1);
  reg.Field("damage2", &Healthbar::damage2);
  // These names match the strings given to Invoke below, so rename them together.
  reg.Method("EnableConEnter", &Healthbar::EnableConEnter);
  reg.Method("reactive", &Healthbar::reactive);
  reg.Method("End", &Healthbar::End);
}

void Healthbar::Start() {
  canColEnter = true;
  once = false;
  vehicle_ = GetComponent<VehicleController>();
}

void Healthbar::Update() {
  Image* bar = BarImage(healthbar);
  GameManager* level = GameManager::instance.Get();
  // A level already won can't be lost to a wreck, and once keeps the wreck from repeating on later
  // frames.
  if (once || !bar || bar->fillAmount() > 0 || (level && level->win)) return;
  once = true;
  // Kinematic, the body no longer answers to forces or gravity while the shrunken vehicle waits
  // for End.
  if (auto* body = GetComponent<Rigidbody>()) body->SetKinematic(true);
  transform().SetLocalScale(Vector3(0.0f));
  if (BrokenCar) Instantiate(BrokenCar, transform().localPosition(), Quaternion(1, 0, 0, 0));
  if (level) {
    // Set at once, before the delayed MissionFail, because the collision handlers and the
    // opponents' win check test it.
    level->gameover = true;
    level->NoteFailReason("Wrecked");
    SetActive(level->gameplayPanel, false);
  }
  Invoke("End", kWreckToFail);
}

void Healthbar::OnTriggerEnter(Collider& other) {
  GameObject& touched = other.gameObject();
  if (touched.CompareTag("Ring1")) {
    PlaySound(Sound);
    // Hidden so that the same coin can't be collected again.
    touched.SetActive(false);
    const int balance = AddCoins(25);
    if (coins) coins->text = std::to_string(balance);
    PlayEffect(Particles);
  }
  if (touched.CompareTag("Health")) {
    healthreagain = &touched;
    PlaySound(Sound1);
    touched.SetActive(false);
    // Fills the bar completely, whatever was left in it.
    if (Image* bar = BarImage(healthbar)) bar->SetFillAmount(1);
    Invoke("reactive", kPickupReturns);
  }
  if (touched.CompareTag("Barrier")) {
    if (auto* wall = touched.GetComponent<walls>()) {
      for (const Ref<Rigidbody>& piece : wall->wallbarrier) {
        // Hands the wall's pieces over to physics so that they can be knocked down. Empty entries
        // are skipped.
        if (piece) piece->SetKinematic(false);
      }
    }
  }
}

void Healthbar::OnCollisionEnter(const Collision& collision) {
  GameManager* level = GameManager::instance.Get();
  if ((level && level->gameover) || collision.contacts.empty()) return;
  const ContactPoint& contact = collision.contacts.front();
  if (!contact.otherCollider || !contact.thisCollider) return;
  const std::string& other = contact.otherCollider->tag();
  const std::string& own = contact.thisCollider->tag();
  // The tags tell fronts from bodies: EnemyF on PlayerF is head-on. An opponent's front hitting
  // the player's body matches no case here and is left to EnemyHealth.
  float* recorded = other == "EnemyF" && own == "PlayerF"  ? &damage
                    : other == "Enemy" && own == "PlayerF" ? &damage1
                    : other == "Enemy" && own == "Player"  ? &damage2
                                                           : nullptr;
  // Here the re-arm wait covers head-on crashes as well.
  if (!recorded || !canColEnter) return;
  // The player's own impact speed sets the harm done to the opponent: 50 with healthFactor 1 takes
  // half a full bar.
  const float speed = vehicle_ ? vehicle_->impactSpeed() : 0;
  *recorded = speed * healthFactor / 100;
  if (Image* opponentBar = OpponentBarOf(contact.otherCollider->gameObject())) {
    Drain(opponentBar, *recorded);
  } else {
    Log::Info("Healthbar: " + contact.otherCollider->gameObject().name() +
              " has no health bar at its first child's first child's first child; no damage");
  }
  // recorded points at damage only for a head-on crash, so the address identifies the case.
  if (recorded == &damage) Drain(BarImage(healthbar), kHeadOnSelfDamage);
  canColEnter = false;
  Invoke("EnableConEnter", kRearmSeconds);
}

bool Healthbar::TakeHit() {
  // With hitGrace 2, a hit at 10 s blocks others until 12 s, and one at exactly 12 s lands. A
  // refused hit doesn't extend the grace. With hitGrace 0 every hit lands, even two in the same
  // frame.
  if (Time::time < graceEnds_) return false;
  graceEnds_ = Time::time + hitGrace;
  return true;
}

void Healthbar::EnableConEnter() {
  canColEnter = true;
}

void Healthbar::reactive() {
  SetActive(healthreagain, true);
}

void Healthbar::End() {
  if (GameManager* level = GameManager::instance.Get()) level->MissionFail();
  Destroy(&gameObject());
}

}  // namespace ringroad
