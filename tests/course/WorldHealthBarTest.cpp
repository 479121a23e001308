#include <gtest/gtest.h>

#include "course/WorldHealthBar.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct BarDistance {
  const char* name;
  float metres;  // from the camera
  float scale;   // of the bar
};

class WorldBarSize : public ::testing::TestWithParam<BarDistance> {};

// On screen a bar is as big as it looks from 14 m at most, and it shrinks away by the camera.
TEST_P(WorldBarSize, KeepsACappedSizeOnScreenAndShrinksAwayByTheCamera) {
  Engine engine;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>();
  GameObject* bar = GameObject::Create("Bar");
  bar->transform().SetLocalPosition({0, 0, GetParam().metres});
  bar->AddComponent<WorldHealthBar>();
  engine.Frame(1.0f / 60);
  EXPECT_NEAR(bar->transform().localScale().x, GetParam().scale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Distances, WorldBarSize,
                         ::testing::Values(BarDistance{"Far", 40, 1},
                                           BarDistance{"AtTheCap", 14, 1},
                                           BarDistance{"Near", 7, 0.5f},
                                           BarDistance{"ShrinkingAway", 4.5f, 0.5f * 4.5f / 14},
                                           BarDistance{"ByTheCamera", 2, 0}),
                         CaseName());

}  // namespace
}  // namespace ringroad
