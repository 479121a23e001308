/*
 * Each frame eases the orbit step x towards a target set by the finger or by the idle drift, then
 * turns the camera about the vehicle by x. While the pointer is over the interface x is left
 * alone, so the orbit carries on at its last step.
 */
#include "course/SelectionCamMovemoment.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"

namespace ringroad {
namespace {

constexpr float kDragCap = 2;  // pixels a frame that count, either way
constexpr float kDriftShare = 0.02f;
constexpr float kZoomedIn = 50;
constexpr float kZoomedOut = 60;

// Clamping t makes a long frame land on the target instead of passing it: at deltaTime * 3, a
// frame of a third of a second or more arrives at once.
float Lerp(float from, float to, float t) {
  return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void SelectionCamMovemoment::Reflect(ClassBuilder<SelectionCamMovemoment>& reg) {
  reg.Field("vehicleRoot", &SelectionCamMovemoment::vehicleRoot);
  reg.Field("cameraRotateSpeed", &SelectionCamMovemoment::cameraRotateSpeed);
  reg.Field("x", &SelectionCamMovemoment::x);
}

void SelectionCamMovemoment::Update() {
  if (!EventSystem::IsPointerOverGameObject()) {
    // Two or more fingers count as untouched, just like none.
    if (Input::touchCount() == 1) {
      FollowTheFinger();
    } else {
      Drift();
    }
  }
  if (const GameObject* root = vehicleRoot.Get()) {
    transform().RotateAround(root->transform().position(), Vector3(0, 1, 0), x);
  }
}

// A finger that began, rests or lifted this frame keeps the step the last movement gave.
void SelectionCamMovemoment::FollowTheFinger() {
  const Touch touch = Input::GetTouch(0);
  if (touch.phase != TouchPhase::Moved) return;
  // With the default speed of 5, the cap limits the target to 10 degrees a frame either way.
  const float drag = std::clamp(touch.deltaPosition.x, -kDragCap, kDragCap);
  x = Lerp(x, drag * cameraRotateSpeed, Time::deltaTime * 3);
  if (Camera* camera = Camera::main()) {
    // A field of view outside 50 to 60 jumps to the nearer bound before it eases.
    const float fov = std::clamp(camera->fieldOfView, kZoomedIn, kZoomedOut);
    camera->fieldOfView = Lerp(fov, kZoomedIn, Time::deltaTime);
  }
}

void SelectionCamMovemoment::Drift() {
  // At the default speed the target is 5 * 0.02 = 0.1 degrees a frame.
  x = Lerp(x, cameraRotateSpeed * kDriftShare, Time::deltaTime * 3);
  if (Camera* camera = Camera::main()) {
    camera->fieldOfView = Lerp(camera->fieldOfView, kZoomedOut, Time::deltaTime);
  }
}

}  // namespace ringroad
