/*
 * Pushes nearby bodies away shortly after start, and separately offers a delayed way to fail the
 * level. Start schedules wait, which does the blast; ok, reached through its registered name,
 * marks the game over and schedules ok1.
 */
#include "course/smootheffect.h"

#include <algorithm>
#include <vector>

#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace ringroad {

void smootheffect::Reflect(ClassBuilder<smootheffect>& reg) {
  reg.Field("radius", &smootheffect::radius);
  reg.Field("power", &smootheffect::power);
  reg.Method("wait", &smootheffect::wait);
  reg.Method("ok", &smootheffect::ok);
  reg.Method("ok1", &smootheffect::ok1);
}

void smootheffect::Start() {
  Invoke("wait", kDelay);
}

void smootheffect::wait() {
  const Vector3 centre = transform().position();
  // A vehicle's colliders hang under its body's object; each body is thrown once, whichever of
  // its colliders the blast reaches.
  std::vector<Rigidbody*> thrown;
  for (Collider* collider : Physics::OverlapSphere(centre, radius)) {
    Rigidbody* body = collider->attachedRigidbody();
    // Colliders without a body cannot be pushed and are skipped. Without the search, a vehicle
    // with five colliders in range would take five times the force.
    if (!body || std::find(thrown.begin(), thrown.end(), body) != thrown.end()) continue;
    thrown.push_back(body);
    body->AddExplosionForce(power, centre, radius, kUpwardsModifier, ForceMode::Force);
  }
}

void smootheffect::ok() {
  GameManager* level = GameManager::instance.Get();
  if (!level) return;
  level->gameover = true;
  Invoke("ok1", kFailDelay);
}

void smootheffect::ok1() {
  GameManager* level = GameManager::instance.Get();
  // The flags are read again after the delay: a win, or a gameover cleared in the meantime, calls
  // the failure off.
  if (level && !level->win && level->gameover) level->MissionFail();
}

}  // namespace ringroad
