/*
 * Checks that a layout's lighting is applied when its object is activated and undone when it is
 * deactivated, using one sun and the global render settings.
 */
#include <gtest/gtest.h>

#include "course/LayoutLighting.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace ringroad {
namespace {

TEST(LayoutLightingTest, LightsTheSceneOnlyWhileItsLayoutIsActive) {
  // Render settings are global, so they are reset before the daytime values are read as the
  // baseline.
  RenderSettings::Reset();
  const glm::vec4 daySky = RenderSettings::skyTopColor;
  const glm::vec4 dayAmbient = RenderSettings::ambientLight;
  Engine engine;
  engine.BeginConstruction();
  auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
  sun->color = {1, 0.95f, 0.85f, 1};
  sun->intensity = 0.95f;
  GameObject* layout = GameObject::Create("Night layout");
  auto* night = layout->AddComponent<LayoutLighting>();
  night->sun = sun;
  night->sunColor = {0.5f, 0.6f, 0.9f, 1};
  night->sunIntensity = 0.2f;
  night->skyTopColor = {0.01f, 0.02f, 0.06f, 1};
  // Switched off before construction ends, so the night values never reach the sun and it keeps
  // 0.95.
  layout->SetActive(false);
  engine.EndConstruction();
  EXPECT_FLOAT_EQ(sun->intensity, 0.95f);

  layout->SetActive(true);
  EXPECT_FLOAT_EQ(sun->intensity, 0.2f);
  EXPECT_EQ(sun->color, glm::vec4(0.5f, 0.6f, 0.9f, 1));
  EXPECT_EQ(RenderSettings::skyTopColor, glm::vec4(0.01f, 0.02f, 0.06f, 1));
  EXPECT_EQ(RenderSettings::ambientLight, dayAmbient);  // not given, so kept

  // Switching off must bring back what stood before, for both the sun and the sky.
  layout->SetActive(false);
  EXPECT_FLOAT_EQ(sun->intensity, 0.95f);
  EXPECT_EQ(sun->color, glm::vec4(1, 0.95f, 0.85f, 1));
  EXPECT_EQ(RenderSettings::skyTopColor, daySky);
}

}  // namespace
}  // namespace ringroad
