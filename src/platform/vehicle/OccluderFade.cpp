#include "platform/vehicle/OccluderFade.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace ringroad {
namespace {

// Metres about the eye within which moving bodies and pickups are faded too, since the eye's ray
// may start inside one and never meet its faces.
constexpr float kAroundEye = 0.6f;

}  // namespace

void OccluderFade::Update(const Vector3& eye, const Vector3& target, const Transform& followed,
                          float dt) {
  for (Faded& faded : faded_) faded.occluding = false;
  const Vector3 reach = target - eye;
  // Triggers count: a ring or a coin in the way blots out the view as much as a car does. The
  // ray ends inside the followed object, which is never in its own way, so it is passed over.
  for (const RaycastHit& hit :
       Physics::RaycastAll(eye, reach, glm::length(reach), Physics::kAllLayers, true, &followed)) {
    // What stands still below the followed object is the ground under the view: it stays solid.
    if (!hit.rigidbody && hit.point.y < followed.position().y) continue;
    MarkOccluding(hit.rigidbody ? hit.rigidbody->gameObject() : hit.collider->gameObject());
  }
  // A wall the camera was drawn in to stays solid; a moving body or a pickup round it fades.
  for (const Collider* near : Physics::OverlapSphere(eye, kAroundEye, Physics::kAllLayers, false)) {
    if (const Rigidbody* body = near->attachedRigidbody()) {
      if (!body->transform().IsChildOf(followed)) MarkOccluding(body->gameObject());
    } else if (near->isTrigger) {
      MarkOccluding(near->gameObject());
    }
  }
  const float step = 1 - std::exp(-sharpness * dt);
  for (Faded& faded : faded_) {
    MeshRenderer* renderer = faded.renderer.Get();
    if (!renderer) continue;
    const float goal = faded.occluding ? fade : 1.0f;
    renderer->fade += (goal - renderer->fade) * step;
    if (!faded.occluding && renderer->fade > 0.99f) renderer->fade = 1;
  }
  std::erase_if(faded_, [](const Faded& faded) {
    const MeshRenderer* renderer = faded.renderer.Get();
    return !renderer || (!faded.occluding && renderer->fade >= 1);
  });
}

void OccluderFade::Clear() {
  for (const Faded& faded : faded_) {
    if (MeshRenderer* renderer = faded.renderer.Get()) renderer->fade = 1;
  }
  faded_.clear();
}

void OccluderFade::MarkOccluding(const GameObject& occluder) {
  for (MeshRenderer* renderer : occluder.GetComponentsInChildren<MeshRenderer>()) {
    auto known = std::find_if(faded_.begin(), faded_.end(), [renderer](const Faded& faded) {
      return faded.renderer.Get() == renderer;
    });
    if (known == faded_.end()) known = faded_.insert(faded_.end(), {Ref<MeshRenderer>(renderer)});
    known->occluding = true;
  }
}

}  // namespace ringroad
