/*
 * Checks that a loading bar leaves its image alone until it has an operation, then copies the
 * load's progress into the fill on each frame.
 */
#include "platform/ui/LoadingBar.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace ringroad {
namespace {

TEST(LoadingBarTest, TheFillFollowsTheLoadsProgress) {
  Engine engine;
  const int level = SceneManager::AddToBuild({"Level", {[] {}, [] {}, [] {}}, [] {}});
  GameObject* bar = GameObject::Create("Bar");
  // The bar has to outlive the scene change, since its image is read until the load is done.
  DontDestroyOnLoad(bar);
  Image* image = bar->AddComponent<Image>();
  image->fillMethod = FillMethod::Horizontal;
  // 0.9 matches none of the progress values below, so an untouched fill can be told apart.
  image->SetFillAmount(0.9f);
  auto* loading = bar->AddComponent<LoadingBar>();
  engine.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.9f) << "no operation yet";

  loading->operation = SceneManager::LoadSceneAsync(level);
  // The level's three steps and its final function make four parts, one a frame, so progress grows
  // by a quarter.
  for (float expected : {0.25f, 0.5f, 0.75f, 1.0f}) {
    engine.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(image->fillAmount(), expected);
  }
  EXPECT_TRUE(loading->operation->isDone());
}

}  // namespace
}  // namespace ringroad
