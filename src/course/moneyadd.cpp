/*
 * Sorts each contact by the tag of the touched object and turns it into coins, a spoiled run or a
 * win. Paying contacts go through Credit, which adds the coins and shows them. Two flags serve as
 * time windows: a contact sets one, and a delayed wait or ok clears it. The level's win and
 * gameover flags keep a run that hit a hurdle from finishing, and a finished run from being
 * spoiled by a hurdle.
 */
#include "course/moneyadd.h"

#include <cmath>
#include <string>

#include "course/CourseEffects.h"
#include "level/GameManager.h"
#include "platform/content/ComponentRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/ChaseCamera.h"
#include "progress/Coins.h"

namespace ringroad {

namespace {

constexpr float kPickupWindow = 1.75f;
constexpr float kHurdleWindow = 1.5f;
constexpr float kFinishToComplete = 5;
constexpr float kKickSpeed = 15;
constexpr float kKickLift = 23;

}  // namespace

void moneyadd::Reflect(ClassBuilder<moneyadd>& reg) {
  reg.Field("coins", &moneyadd::coins);
  reg.Field("sound", &moneyadd::sound);
  reg.Field("sound1", &moneyadd::sound1);
  reg.Field("particl", &moneyadd::particl);
  reg.Field("randomtextp", &moneyadd::randomtextp);
  reg.Field("camera", &moneyadd::camera);
  reg.Field("rewardNumbers", &moneyadd::rewardNumbers);
  reg.Field("oncetime", &moneyadd::oncetime);
  reg.Field("checkforlives", &moneyadd::checkforlives);
  reg.Method("wait", &moneyadd::wait);
  reg.Method("ok", &moneyadd::ok);
  reg.Method("win", &moneyadd::win);
  // A prefab may leave the lists to its placement, which is checked where it is placed.
  reg.Rule([](const ComponentSettings& settings) {
    settings.NeedsEntriesWhenSet("particl", 6, "the effects 0 to 5 its pickups show");
    settings.NeedsEntriesWhenSet("randomtextp", 4, "one of four texts for a big ring");
  });
}

void moneyadd::Start() {
  oncetime = false;
  checkforlives = false;
}

// AddCoins returns the new balance, so the label shows the total while the floating number shows
// just this amount. Either display may be unset; the coins are paid all the same.
void moneyadd::Credit(int amount, const GameObject& source) {
  const int balance = AddCoins(amount);
  if (coins) coins->text = std::to_string(balance);
  if (RewardNumbers* numbers = rewardNumbers.Get()) {
    numbers->Show(amount, source.transform().position());
  }
}

void moneyadd::OnTriggerEnter(Collider& other) {
  GameObject& touched = other.gameObject();
  GameManager* level = GameManager::instance.Get();
  // While the window is open a second Ring stays in place unpaid: after a ring at 0 seconds, one
  // touched at 1 second is passed over.
  if (touched.CompareTag("Ring") && !oncetime) {
    oncetime = true;
    PlaySound(sound);
    touched.SetActive(false);
    Credit(50, touched);
    PlayEffect(EntryOf(particl, 2));
    SetActive(EntryOf(particl, 3), true);
    Invoke("wait", kPickupWindow);
  } else if (touched.CompareTag("Ring1") && !oncetime) {
    PlaySound(sound);
    touched.SetActive(false);
    Credit(25, touched);
    PlayEffect(EntryOf(particl, 0));
  } else if (touched.CompareTag("Hardle") && !checkforlives && level && !level->win) {
    // Once win is set a hurdle no longer counts, which covers the five seconds between the finish
    // line and MissionComplete.
    checkforlives = true;
    PlaySound(sound1);
    // The camera stops following the player, who has spoiled the run.
    if (auto* chase = camera ? camera->GetComponent<ChaseCamera>() : nullptr) {
      chase->followPlayerCar = false;
      chase->SetTarget(nullptr);
    }
    level->gameover = true;
    level->NoteFailReason("Hit a hurdle");
    Invoke("ok", kHurdleWindow);
  } else if (touched.CompareTag("BigRing")) {
    touched.SetActive(false);
    PlaySound(sound);
    Credit(100, touched);
    PlayEffect(EntryOf(particl, 5));
    SetActive(EntryOf(particl, 4), true);
    // The draw matches the four texts that the rule in Reflect asks for.
    SetActive(EntryOf(randomtextp, static_cast<std::size_t>(Random::Range(0, 4))), true);
    Invoke("wait", kPickupWindow);
  }
  // Setting win at once, ahead of the delayed call, settles the outcome while the vehicle is still
  // rolling.
  if (touched.CompareTag("FinishLine") && level && !level->gameover) {
    level->win = true;
    Invoke("win", kFinishToComplete);
  }
}

void moneyadd::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Ball") || oncetime) return;
  const float speed = glm::length(collision.relativeVelocity);
  // Written as a negated comparison so that a speed that is not a number is turned away too.
  if (!(speed >= kKickSpeed)) return;
  oncetime = true;
  if (collision.rigidbody) {
    // The push grows with the impact: a hit at speed 20 gives an upward force of 20 * 23 = 460. A
    // ball without a body gets no push but still pays.
    collision.rigidbody->AddForce(Vector3(0, 1, 0) * speed * kKickLift, ForceMode::Force);
  }
  PlaySound(sound);
  Credit(10, *collision.gameObject);
  SetActive(EntryOf(particl, 0), true);
  Invoke("wait", kPickupWindow);
}

void moneyadd::wait() {
  Log::Info("ok");
  oncetime = false;
  SetActive(EntryOf(particl, 1), false);
}

void moneyadd::ok() {
  checkforlives = false;
}

void moneyadd::win() {
  // The level is looked up again because it may have gone during the delay.
  if (GameManager* level = GameManager::instance.Get()) level->MissionComplete();
}

}  // namespace ringroad
