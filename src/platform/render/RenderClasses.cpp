/*
 * Fills the class registry with the render components and with three groups of static values
 * reached by name. Quality goes through its setter, so a level written by name is clamped too. The
 * main camera's fields look the camera up afresh on each access, so they follow whichever camera
 * is main at the time, while the fog entries are bound to the static variables themselves.
 */
#include "platform/render/RenderClasses.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkidMarks.h"

namespace ringroad {
namespace {

// A main-camera field that reads 0 and ignores writes while no camera is enabled.
void MainCameraField(ClassBuilder<void>& reg, std::string name, float Camera::*field) {
  // Both accessors capture the member pointer and not a camera, so nothing here points to a camera
  // that has since gone.
  reg.StaticProperty<float>(
      std::move(name), [field] { return Camera::main() ? Camera::main()->*field : 0.0f; },
      [field](float value) {
        if (Camera* camera = Camera::main()) camera->*field = value;
      });
}

}  // namespace

void RegisterRenderClasses() {
  ClassRegistry& registry = ClassRegistry::Instance();
  registry.Ensure<Camera>();
  registry.Ensure<Light>();
  registry.Ensure<MeshRenderer>();
  registry.Ensure<ParticleSystem>();
  registry.Ensure<SkidMarks>();
  registry.RegisterStatic("QualitySettings", [](ClassBuilder<void>& reg) {
    reg.StaticProperty<int>("level", &QualitySettings::GetQualityLevel,
                            &QualitySettings::SetQualityLevel);
  });
  registry.RegisterStatic("MainCamera", [](ClassBuilder<void>& reg) {
    MainCameraField(reg, "farClipPlane", &Camera::farClipPlane);
    MainCameraField(reg, "fieldOfView", &Camera::fieldOfView);
  });
  registry.RegisterStatic("RenderSettings", [](ClassBuilder<void>& reg) {
    reg.StaticField("fog", &RenderSettings::fog);
    reg.StaticField("fogStartDistance", &RenderSettings::fogStartDistance);
    reg.StaticField("fogEndDistance", &RenderSettings::fogEndDistance);
  });
}

}  // namespace ringroad
