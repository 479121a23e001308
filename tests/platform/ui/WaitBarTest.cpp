/*
 * Checks that a wait bar fills evenly over its seconds, stays full afterwards, and starts again
 * from empty when its object is shown again.
 */
#include "platform/ui/WaitBar.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace ringroad {
namespace {

TEST(WaitBarTest, FillsOverItsSecondsAndStartsEmptyEachTimeItIsShown) {
  Engine engine;
  GameObject* bar = GameObject::Create("Bar");
  Image* image = bar->AddComponent<Image>();
  image->fillMethod = FillMethod::Horizontal;
  bar->AddComponent<WaitBar>()->seconds = 1;
  // The fifth frame brings the wait to 1.25 seconds of 1, and the fill stays at 1.
  for (float expected : {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}) {
    engine.Frame(0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), expected);
  }

  bar->SetActive(false);
  bar->SetActive(true);
  // Empty at once, before a frame has run.
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
  engine.Frame(0.25f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace ringroad
