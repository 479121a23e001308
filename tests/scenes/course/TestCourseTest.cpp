/*
 * Plays the test course without a window: the player's car is driven through the on-screen buttons
 * while three AI opponents chase it. The fixture adds input, UI events and physics to the engine,
 * loads the scene and runs one frame, so a test starts with the scene in place and then advances
 * time with Run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AiDriver.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/DriveButtons.h"
#include "support/SourceContent.h"

namespace ringroad {
namespace {

class TestCourseTest : public ::testing::Test {
 public:
  TestCourseTest() {
    engine.AddSystem(&input);
    engine.AddSystem(&events);
    engine.AddSystem(&physics);
    AddSourceScene("test-course");
    SceneManager::LoadScene(0);
    engine.Frame(kFrame);
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) engine.Frame(kFrame);
  }

  // Walks the engine's objects in their order and takes at most one component of the type from
  // each.
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> found;
    for (const auto& object : engine.objects()) {
      if (T* component = object->GetComponent<T>()) found.push_back(component);
    }
    return found;
  }

  static constexpr float kFrame = 1.0f / 60;
  Engine engine;
  InputSystem input;
  EventSystem events;
  PhysicsWorld physics;
};

TEST_F(TestCourseTest, ThePlayerDrivesUnderTheChaseCameraWhileThreeOpponentsCloseIn) {
  std::vector<AiDriver*> opponents = All<AiDriver>();
  ASSERT_EQ(opponents.size(), 3u);
  auto* buttons = FindObjectOfType<DriveButtons>();
  ASSERT_NE(buttons, nullptr);
  VehicleController* player = buttons->vehicle.Get();
  ASSERT_TRUE(player && player->isPlayerCar);
  ASSERT_TRUE(Camera::main() && Camera::main()->GetComponent<ChaseCamera>());
  EXPECT_EQ(Camera::main()->GetComponent<ChaseCamera>()->target(), player);
  EXPECT_EQ(GameObject::Find("SpeedText")->GetComponent<Text>()->text, "0 km/h");

  // Measures afresh on each call, so it can be compared before and after the chase.
  auto nearest = [&] {
    float closest = 1e9f;
    for (AiDriver* opponent : opponents) {
      closest = std::min(
          closest, glm::length(opponent->transform().position() - player->transform().position()));
    }
    return closest;
  };
  const float start = nearest();
  // Held down until the matching call with false, so the car accelerates through the whole three
  // seconds.
  buttons->Press(DriveButton::Race, true);
  Run(3);
  EXPECT_GT(player->currentSpeed, 40);
  EXPECT_NE(GameObject::Find("SpeedText")->GetComponent<Text>()->text, "0 km/h");
  buttons->Press(DriveButton::Race, false);
  Run(7);
  // The gap must shrink to a third and also fall under 15: from 30 it must drop below 10, from 90
  // below 15 rather than 30.
  EXPECT_LT(nearest(), std::min(start / 3, 15.0f)) << "the hunt is on";
  for (VehicleController* vehicle : All<VehicleController>()) {
    // A vehicle lower than this has sunk through the ground or fallen off the course.
    EXPECT_GT(vehicle->transform().position().y, -0.5f) << vehicle->gameObject().name();
  }
}

}  // namespace
}  // namespace ringroad
