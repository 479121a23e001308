/*
 * Picks which enabled camera counts as main or shown, and builds the matrices that take world
 * positions to the screen. Cameras enter a shared list when enabled and leave it when disabled,
 * and both choices search that list.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"
#include "platform/render/QualitySettings.h"

namespace ringroad {

void Camera::Reflect(ClassBuilder<Camera>& reg) {
  reg.Field("fieldOfView", &Camera::fieldOfView).Range(1, 179);
  reg.Field("backgroundColor", &Camera::backgroundColor);
  reg.Field("clearFlags", &Camera::clearFlags);
  reg.Field("nearClipPlane", &Camera::nearClipPlane).Positive(1e5);
  reg.Field("farClipPlane", &Camera::farClipPlane).Positive(1e7);
  reg.Field("depth", &Camera::depth);
}

Camera* Camera::main() {
  const auto& cameras = allCameras();
  auto tagged = std::find_if(cameras.begin(), cameras.end(),
                             [](const Camera* camera) { return camera->CompareTag("MainCamera"); });
  if (tagged != cameras.end()) return *tagged;
  return cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::shown() {
  Camera* best = main();
  for (Camera* camera : allCameras()) {
    // Strictly greater, so a tie keeps the main camera: with depths 0, 0 and -1 it stays.
    if (!best || camera->depth > best->depth) best = camera;
  }
  return best;
}

const std::vector<Camera*>& Camera::allCameras() {
  return EnabledList<Camera>::Items();
}

float Camera::drawDistance() const {
  // Twice the near plane is the floor, which keeps far beyond near: at near 0.3 the result never
  // drops below 0.6.
  return std::max(farClipPlane * QualitySettings::current().drawDistanceScale, nearClipPlane * 2);
}

glm::mat4 Camera::viewMatrix() const {
  const glm::mat4 eye = glm::translate(glm::mat4(1.0f), transform().position()) *
                        glm::mat4_cast(transform().rotation());
  // The game's forward is +Z; OpenGL looks down -Z.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(eye);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  const float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
  // The floor on aspect avoids a division by zero for a view of no width.
  return glm::perspective(fov, std::max(aspect, 1e-4f), nearClipPlane, drawDistance());
}

void Camera::OnEnable() {
  EnabledList<Camera>::Add(this);
}

void Camera::OnDisable() {
  EnabledList<Camera>::Remove(this);
}

}  // namespace ringroad
