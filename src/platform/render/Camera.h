#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace ringroad {

enum class CameraClearFlags { Sky, SolidColor };
RINGROAD_ENUM_NAMES(CameraClearFlags, "Sky", "SolidColor")

// A viewpoint looking along its object's forward (+Z) with +Y up and +X to the right.
class Camera : public Component {
  RINGROAD_CLASS(Camera)

  static void Reflect(ClassBuilder<Camera>& reg);

  float fieldOfView = 60;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  // the enabled camera of the greatest depth is the one the screen shows
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  CameraClearFlags clearFlags = CameraClearFlags::Sky;

  // The first enabled camera on an object tagged "MainCamera", else the first enabled camera.
  static Camera* main();
  // What the screen shows: the enabled camera of the greatest depth, the main one among equals.
  static Camera* shown();
  static const std::vector<Camera*>& allCameras();

  // How far this camera draws at the current quality level.
  float drawDistance() const;
  // World to OpenGL eye space, whose forward is -Z.
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix(float aspect) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ringroad
