#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshots.h"
#include "support/TestWindow.h"

namespace ringroad {

inline glm::vec3 Rgb(const Pixels& image, glm::ivec2 pixel) {
  const std::uint8_t* p = image.At(pixel.x, pixel.y);
  return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

inline float Brightness(const Pixels& image, glm::ivec2 pixel) {
  const glm::vec3 rgb = Rgb(image, pixel);
  return (rgb.r + rgb.g + rgb.b) / 3;
}

// A real window, renderer and engine for tests that look at rendered pixels. Needs a display:
// CTest runs these with SDL's offscreen driver or under xvfb-run.
class RenderScene : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  void TearDown() override {
    if (system_) engine.RemoveSystem(system_.get());
    QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
    RenderSettings::Reset();
  }

  // False (with the reason reported) when no window can be opened.
  bool Open(int width = kWidth, int height = kHeight) {
    auto opened = OpenTestWindow({.width = width, .height = height, .resizable = false});
    if (auto* error = std::get_if<std::string>(&opened)) {
      ADD_FAILURE() << *error;
      return false;
    }
    window = std::move(std::get<std::unique_ptr<Window>>(opened));
    renderer = std::make_unique<GlRenderer>();
    system_ = std::make_unique<RenderSystem>(*renderer, [this] { return window->drawableSize(); });
    engine.AddSystem(system_.get());
    return true;
  }

  Pixels Draw() {
    engine.Frame(1.0f / 60);
    return Screenshots::ReadPixels();
  }

  Camera* AddCamera(const Vector3& position, const Vector3& eulerDegrees) {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalEulerAngles(eulerDegrees);
    return object->AddComponent<Camera>();
  }

  MeshRenderer* AddShape(std::shared_ptr<Mesh> mesh, const glm::vec4& color,
                         const Vector3& position) {
    GameObject* object = GameObject::Create("Shape");
    object->transform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->material = std::make_shared<Material>(color);
    return renderer;
  }

  Light* AddSun(const Vector3& eulerDegrees, float intensity = 1) {
    GameObject* object = GameObject::Create("Sun");
    object->transform().SetLocalEulerAngles(eulerDegrees);
    auto* light = object->AddComponent<Light>();
    light->intensity = intensity;
    return light;
  }

  // The pixel (rows from the top) where the main camera sees a world point.
  glm::ivec2 PixelOf(const Vector3& world) const {
    const Camera* camera = Camera::main();
    const glm::vec4 clip = camera->projectionMatrix(static_cast<float>(kWidth) / kHeight) *
                           camera->viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {static_cast<int>((ndc.x + 1) / 2 * kWidth),
            static_cast<int>((1 - ndc.y) / 2 * kHeight)};
  }

  // Members go in this order so the renderer's GPU objects die before the window's context.
  Engine engine;
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;

 private:
  std::unique_ptr<RenderSystem> system_;
};

}  // namespace ringroad
