/*
 * Plays a short scale and alpha animation in fixed frames of a real Engine and checks what reaches
 * the transform and the colour of a Text or Image. Curve values are factors on the scale and alpha
 * the object rests at, not absolute values. Enabling the object applies the first frame at once,
 * and engine frames then move progress on by game time. At the end the animation holds its last
 * frame, wraps around or hides its object.
 */
#include "platform/anim/Animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ringroad {
namespace {

constexpr float kFrame = 0.05f;

// A number that pops: from 1.6 times its size to its size, and from opaque to 0.4, in 0.5 s.
class AnimationTest : public ::testing::Test {
 protected:
  // Built inactive and switched on, as a scene load sets every field before OnEnable.
  Animation* MakePop(GameObject& object) {
    object.SetActive(false);
    auto* pop = object.AddComponent<Animation>();
    pop->length = 0.5f;
    pop->scaleCurve = AnimationCurve({{0, 1.6f}, {1, 1}}, CurveInterpolation::Linear);
    pop->alphaCurve = AnimationCurve({{0, 1}, {1, 0.4f}}, CurveInterpolation::Linear);
    // Enabling starts the animation, as playOnEnable is left at its default.
    object.SetActive(true);
    return pop;
  }
  void Run(float seconds) {
    // Rounded, because a float quotient such as 0.6 / 0.05 can fall just short of 12 and
    // truncating it would lose a frame.
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) engine.Frame(kFrame);
  }

  Engine engine;
};

TEST_F(AnimationTest, PopsTheScaleAndAlphaOfAUiNumber) {
  GameObject* number = GameObject::Create("Number");
  number->AddComponent<RectTransform>();
  Text* text = number->AddComponent<Text>();
  text->color = {1, 0.5f, 0, 0.8f};
  Animation* pop = MakePop(*number);
  EXPECT_TRUE(pop->isPlaying());
  EXPECT_EQ(number->transform().localScale(), Vector3(1.6f));
  EXPECT_FLOAT_EQ(text->color.a, 0.8f);

  Run(0.25f);
  // Halfway, the curves give 1.6 - 0.3 = 1.3 and 1 - 0.3 = 0.7; the latter multiplies the text's
  // own alpha of 0.8.
  EXPECT_NEAR(number->transform().localScale().x, 1.3f, 1e-5f);
  EXPECT_NEAR(text->color.a, 0.8f * 0.7f, 1e-5f);
  EXPECT_EQ(glm::vec3(text->color), glm::vec3(1, 0.5f, 0)) << "only the alpha is animated";
}

TEST_F(AnimationTest, AFinishedAnimationHoldsItsLastFrame) {
  GameObject* badge = GameObject::Create("Badge");
  Image* image = badge->AddComponent<Image>();
  Animation* pop = MakePop(*badge);
  Run(0.6f);
  EXPECT_FALSE(pop->isPlaying());
  EXPECT_FLOAT_EQ(pop->progress(), 1);
  // Another second after the end must change nothing.
  Run(1);
  EXPECT_NEAR(badge->transform().localScale().y, 1, 1e-5f);
  EXPECT_NEAR(image->color.a, 0.4f, 1e-5f);
}

TEST_F(AnimationTest, APopThatHidesItsObjectPlaysAgainWhenShownAgain) {
  GameObject* praise = GameObject::Create("Praise");
  praise->AddComponent<Text>();
  Animation* pop = MakePop(*praise);
  // Set while the pop already plays, which works because it matters only at the end.
  pop->deactivateOnEnd = true;
  Run(0.6f);
  EXPECT_FALSE(praise->activeSelf());
  praise->SetActive(true);
  EXPECT_TRUE(pop->isPlaying());
  EXPECT_EQ(praise->transform().localScale(), Vector3(1.6f));
}

TEST_F(AnimationTest, RestartReturnsToTheFirstFrameOfTheRestPose) {
  GameObject* crate = GameObject::Create("Crate");
  crate->transform().SetLocalScale(Vector3(2));
  Animation* pop = MakePop(*crate);
  Run(0.25f);
  // By now the scale is 2 * 1.3 = 2.6. Restart must go back to the rest size of 2 and give 3.2;
  // working from the current scale would give 4.16.
  pop->Restart();
  EXPECT_TRUE(pop->isPlaying());
  EXPECT_FLOAT_EQ(pop->progress(), 0);
  EXPECT_NEAR(crate->transform().localScale().z, 3.2f, 1e-5f) << "1.6 times the size it rests at";
  Run(0.5f);
  EXPECT_NEAR(crate->transform().localScale().z, 2, 1e-5f);
}

TEST_F(AnimationTest, PlayGoesOnWhilePlayingAndStartsOverWhenStopped) {
  GameObject* crate = GameObject::Create("Crate");
  Animation* pop = MakePop(*crate);
  Run(0.25f);
  // On a running animation Play changes nothing, so progress stays at 0.25 / 0.5.
  pop->Play();
  EXPECT_NEAR(pop->progress(), 0.5f, 1e-5f);
  pop->Stop();
  Run(0.25f);
  EXPECT_FALSE(pop->isPlaying());
  EXPECT_NEAR(crate->transform().localScale().x, 1.3f, 1e-5f) << "a stopped animation holds";
  // After Stop, Play begins at 0 rather than resuming from the halfway point.
  pop->Play();
  EXPECT_FLOAT_EQ(pop->progress(), 0);
  EXPECT_NEAR(crate->transform().localScale().x, 1.6f, 1e-5f);
}

TEST_F(AnimationTest, ALoopWrapsAround) {
  GameObject* beacon = GameObject::Create("Beacon");
  Animation* pop = MakePop(*beacon);
  pop->loop = true;
  // One and a half lengths, so the second round is half done.
  Run(0.75f);
  EXPECT_TRUE(pop->isPlaying());
  EXPECT_NEAR(pop->progress(), 0.5f, 1e-4f);
}

TEST_F(AnimationTest, RunsOnGameTime) {
  GameObject* crate = GameObject::Create("Crate");
  Animation* pop = MakePop(*crate);
  Time::SetTimeScale(0);
  Run(1);
  EXPECT_FLOAT_EQ(pop->progress(), 0);
  Time::SetTimeScale(2);
  // 0.1 s at double speed is 0.2 s of game time, which is 0.4 of the 0.5 s length.
  Run(0.1f);
  EXPECT_NEAR(pop->progress(), 0.4f, 1e-4f);
  // The time scale is static, so it is put back rather than left at 2.
  Time::SetTimeScale(1);
}

TEST_F(AnimationTest, WaitsToBePlayedWhenNotPlayingOnEnable) {
  GameObject* crate = GameObject::Create("Crate");
  crate->SetActive(false);
  auto* idle = crate->AddComponent<Animation>();
  idle->playOnEnable = false;
  // A constant factor of 3 would show straight away if enabling or one of the frames applied the
  // curve.
  idle->scaleCurve = AnimationCurve({{0, 3}});
  crate->SetActive(true);
  Run(0.5f);
  EXPECT_FALSE(idle->isPlaying());
  EXPECT_EQ(crate->transform().localScale(), Vector3(1));
}

TEST_F(AnimationTest, ALengthOutOfRangeIsBroughtIntoIt) {
  GameObject* crate = GameObject::Create("Crate");
  Animation* pop = MakePop(*crate);
  // A negative length acts like a very short one: a single frame ends the animation on its last
  // key, at scale 1.
  pop->length = -1;
  engine.Frame(kFrame);
  EXPECT_FALSE(pop->isPlaying());
  EXPECT_NEAR(crate->transform().localScale().x, 1, 1e-5f);
}

}  // namespace
}  // namespace ringroad
