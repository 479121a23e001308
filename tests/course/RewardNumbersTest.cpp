/*
 * Follows a reward from the pickup to the screen: touching a ring credits coins, and the amount
 * and the place go to the reward numbers, which put up a text there that climbs, fades and goes.
 * The fixture's pickups and the numbers are joined by one pointer set during set-up. The second
 * test calls Show directly to reach the cases in which nothing may appear and those where numbers
 * crowd together.
 */
#include "course/RewardNumbers.h"

#include "course/CourseFixture.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace ringroad {
namespace {

// The level's camera stands at the origin looking along +z over a 1280x720 canvas.
class RewardNumbersTest : public CourseFixture {
 protected:
  void SetUp() override {
    CourseFixture::SetUp();
    // At the reference resolution the canvas is not scaled, so the middle is at (640, 360).
    CanvasScaler::SetScreenSize(CanvasScaler::kReferenceResolution);
    GameObject* layer = GameObject::Create("Reward numbers");
    auto* rect = layer->AddComponent<RectTransform>();
    // Corner-to-corner anchors with no extra size stretch the layer over its whole parent.
    rect->anchorMin = glm::vec2(0);
    rect->anchorMax = glm::vec2(1);
    rect->sizeDelta = glm::vec2(0);
    numbers = layer->AddComponent<RewardNumbers>();
    pickups->rewardNumbers = numbers;
  }

  // The middle of the text's rectangle, whatever the size of the text.
  static glm::vec2 Where(const Text* text) {
    return RectTransform::RectOf(text->gameObject()).min +
           0.5f * RectTransform::RectOf(text->gameObject()).size;
  }

  RewardNumbers* numbers = nullptr;
};

TEST_F(RewardNumbersTest, APickupShowsWhatItCreditedWhereItWasThenRisesAndFades) {
  Collider* ring = Thing("Ring");
  ring->transform().SetLocalPosition({0, 0, 10});
  Touch(ring);
  ASSERT_EQ(numbers->shown().size(), 1u);
  const Text* shown = numbers->shown().front();
  EXPECT_EQ(shown->text, "+50");
  EXPECT_LT(glm::distance(Where(shown), glm::vec2(640, 360)), 1) << "straight ahead: mid-screen";
  EXPECT_TRUE(shown->outline);

  Run(0.5f);
  // Half of its life gives half of the climb, within 3 units.
  EXPECT_NEAR(Where(shown).y, 360 + RewardNumbers::kRise / 2, 3);
  EXPECT_LT(shown->color.a, numbers->color.a);
  EXPECT_GT(shown->color.a, 0.5f);
  Run(0.6f);
  EXPECT_TRUE(numbers->shown().empty()) << "gone in about a second";
}

TEST_F(RewardNumbersTest, NothingShowsBehindTheCameraOrForNoCoinsAndNumbersTogetherStack) {
  // A point behind the camera could still project onto the canvas, so it has to be turned away
  // explicitly.
  numbers->Show(25, {0, 0, -10});
  numbers->Show(0, {0, 0, 10});
  EXPECT_TRUE(numbers->shown().empty());
  // One spot for all ten is the hardest case for stacking.
  for (int i = 0; i < 10; ++i) numbers->Show(10, {0, 0, 10});
  const std::vector<const Text*> shown = numbers->shown();
  ASSERT_EQ(shown.size(), RewardNumbers::kMostShown) << "the oldest make way";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_GT(std::abs(Where(shown[i]).y - Where(shown[j]).y), 20) << "none over another";
    }
  }
}

}  // namespace
}  // namespace ringroad
