/*
 * Checks that a body is drawn smoothly between physics steps while game code still reads the pose
 * of the last step. Frames last 1/60 s and steps 1/50 s, so a frame can end partway between two
 * steps and the drawn pose then differs from the transform. GlideAndWatch adds the body itself and
 * runs the frames, after which the tests compare DrawnPose with the transform; the kinematic test
 * adds its own body instead.
 */
#include <vector>

#include "PhysicsScene.h"
#include "platform/core/DrawnPose.h"
#include "support/VectorWith.h"

namespace ringroad {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kSpeed = 6;  // metres per second

class DrawnPoseTest : public PhysicsScene {
 protected:
  // A floating crate gliding along X at a steady speed, and its drawn X over `frames` frames.
  std::vector<float> GlideAndWatch(int frames) {
    AddBody(crate)->SetVelocity(Vector3(kSpeed, 0, 0));
    std::vector<float> drawn;
    for (int i = 0; i < frames; ++i) {
      engine.Frame(kFrame);
      drawn.push_back(DrawnPose::Position(crate->transform()).x);
    }
    return drawn;
  }

  GameObject* crate = [] {
    GameObject* object = Object("Crate", Vector3(0.0f));
    AddBox(object, Vector3(1.0f));
    return object;
  }();
};

TEST_F(DrawnPoseTest, ABodyAtConstantSpeedIsDrawnEvenlySpacedAt60FramesOver50Steps) {
  const std::vector<float> drawn = GlideAndWatch(30);
  // From the second step on the body has two step poses to draw between.
  for (std::size_t i = 3; i < drawn.size(); ++i) {
    // Index 2, at 0.05 s, is the first frame with two steps behind it, so the first gap checked is
    // from 2 to 3. Each gap must be 6/60 = 0.1 m, where the bare step poses would advance by 0.12
    // m or not at all.
    EXPECT_NEAR(drawn[i] - drawn[i - 1], kSpeed * kFrame, 1e-4f) << "frame " << i;
  }
}

TEST_F(DrawnPoseTest, GameCodeKeepsSeeingTheBodyWhereTheLastStepPutIt) {
  GlideAndWatch(7);  // 7 frames of 1/60 s hold 5 steps and two thirds of a sixth
  EXPECT_NEAR(crate->transform().position().x, kSpeed * 5 * Time::kFixedDeltaTime, 1e-4f);
  EXPECT_LT(DrawnPose::Position(crate->transform()).x, crate->transform().position().x);
}

TEST_F(DrawnPoseTest, PartsOfABodyAreDrawnWithIt) {
  GameObject* wheel = Object("Wheel", Vector3(0, -1, 2), crate);
  GlideAndWatch(7);
  const Vector3 offset = DrawnPose::Position(crate->transform()) - crate->transform().position();
  // With a zero offset the checks below would pass even if the wheel were drawn at its plain
  // transform.
  EXPECT_NE(offset, Vector3(0.0f));
  const Vector3 drawnWheel = DrawnPose::Position(wheel->transform());
  const Vector3 expected = wheel->transform().position() + offset;
  EXPECT_NEAR(drawnWheel.x, expected.x, 1e-4f);
  EXPECT_NEAR(drawnWheel.y, expected.y, 1e-4f);
  EXPECT_NEAR(drawnWheel.z, expected.z, 1e-4f);
  const glm::mat4 matrix = DrawnPose::LocalToWorld(wheel->transform());
  EXPECT_NEAR(matrix[3].x, expected.x, 1e-4f);
}

TEST_F(DrawnPoseTest, ABodyMovedByGameCodeIsDrawnWhereItWasPut) {
  GlideAndWatch(7);
  crate->transform().SetLocalPosition(Vector3(-20, 3, 0));
  EXPECT_EQ(DrawnPose::Position(crate->transform()), Vector3(-20, 3, 0)) << "before the next step";
  engine.Frame(kFrame);
  // This eighth frame runs the sixth step, which at 6 m/s adds at most 0.12 m; blending with the
  // old pose near x = 0.6 would land far outside the tolerance.
  EXPECT_NEAR(DrawnPose::Position(crate->transform()).x, -20, 0.2f) << "no smear across the move";
}

TEST_F(DrawnPoseTest, AKinematicBodyIsDrawnAtItsTransform) {
  auto* body = AddBody(crate);
  body->SetKinematic(true);
  for (int i = 0; i < 5; ++i) {
    crate->transform().SetLocalPosition(
        WithX(crate->transform().localPosition(), crate->transform().localPosition().x + 1));
    // The first frame is shorter than a step, so the equality must hold whether or not a step ran.
    engine.Frame(kFrame);
    EXPECT_EQ(DrawnPose::Position(crate->transform()), crate->transform().position());
  }
}

}  // namespace
}  // namespace ringroad
