/*
 * Plays touch gestures on a garage screen and checks how the selection camera orbits the vehicle
 * and zooms. Touches are queued in the static input, the next engine frame passes them through the
 * input and event systems, and the camera component then updates its orbit step and field of view.
 * One test runs each gesture until both settle; the other follows a finger that goes down, rests
 * and lifts. Input is reset around every test because it outlives the engine.
 */
#include "course/SelectionCamMovemoment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

constexpr float kFrame = 1.0f / 60;
const glm::vec2 kButtonCentre{640, 120};  // window pixels of the garage's button

// The garage: a vehicle at the origin, the main camera 6 m behind and 2 m above it, and a wide
// button along the bottom of the screen.
class GarageCamera : public ::testing::Test {
 protected:
  GarageCamera() {
    Input::Reset();
    engine.AddSystem(&input);
    engine.AddSystem(&events);
    GameObject* vehicle = GameObject::Create("Vehicle");
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetLocalPosition({0, 2, -6});
    camera = eye->AddComponent<Camera>();
    orbit = eye->AddComponent<SelectionCamMovemoment>();
    orbit->vehicleRoot = vehicle;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* button = GameObject::Create("Continue", canvas);
    auto* layout = button->AddComponent<RectTransform>();
    // Taken from the middle of a 1280x720 screen this is (0, -240). With its size the button
    // covers x from 140 to 1140 and y from 40 to 200, which leaves the open-screen point at (400,
    // 500) clear of it.
    layout->anchoredPosition = kButtonCentre - glm::vec2(640, 360);
    layout->sizeDelta = {1000, 160};
    button->AddComponent<Button>();
  }
  ~GarageCamera() override { Input::Reset(); }

  // The camera's heading around the vehicle, in degrees.
  float Heading() const {
    // The vehicle stands at the origin, so the camera's position is already its offset from the
    // vehicle.
    const Vector3 offset = orbit->transform().position();
    return glm::degrees(std::atan2(offset.x, offset.z));
  }
  // Runs a frame; the degrees the camera swung around the vehicle in it.
  float Frame() {
    const float before = Heading();
    engine.Frame(kFrame);
    // Brings the difference into -180 to 180: going from 179 to -179 degrees counts as a swing of
    // 2, not -358.
    return std::remainder(Heading() - before, 360.0f);
  }

  Engine engine;
  InputSystem input;
  EventSystem events;
  Camera* camera = nullptr;
  SelectionCamMovemoment* orbit = nullptr;
};

struct Gesture {
  const char* name;
  int fingers;
  glm::vec2 start;             // where the first finger goes down; others beside it
  // Taking strokes in turn lets a finger move back and forth: 40 and then -40 keep it over the
  // button however long the gesture runs.
  std::vector<float> strokes;  // sideways pixels a frame, taken in turn
  float x;                     // the orbit step when it begins
  float fieldOfView;
  float settledX;
  float settledFieldOfView;
};

class GestureOnTheGarageScreen : public GarageCamera,
                                 public ::testing::WithParamInterface<Gesture> {};

TEST_P(GestureOnTheGarageScreen, SettlesTheOrbitStepAndZoomAndSwingsTheCameraByTheStep) {
  const Gesture& row = GetParam();
  orbit->x = row.x;
  camera->fieldOfView = row.fieldOfView;
  std::vector<glm::vec2> fingers;
  for (int finger = 0; finger < row.fingers; ++finger) {
    // Further fingers go 60 pixels apart so that they are distinct touches.
    fingers.push_back(row.start + glm::vec2(0, 60.0f * finger));
    Input::QueueTouch(finger + 1, TouchPhase::Began, fingers.back());
  }
  float swung = 0;
  // Fifteen seconds at 60 frames a second, enough for the eased step and zoom to come within the
  // tolerance of their final values.
  for (int frame = 0; frame < 900; ++frame) {
    // The frame runs before the next move is queued, so the first one sees the fingers going down
    // and each later one sees one stroke.
    swung = Frame();
    const float stroke = row.strokes[frame % row.strokes.size()];
    for (int finger = 0; finger < row.fingers; ++finger) {
      fingers[finger].x += stroke;
      Input::QueueTouch(finger + 1, TouchPhase::Moved, fingers[finger]);
    }
  }
  EXPECT_NEAR(orbit->x, row.settledX, 1e-3f);
  EXPECT_NEAR(camera->fieldOfView, row.settledFieldOfView, 1e-3f);
  // The step is in degrees per frame, so the swing of the last frame must equal it.
  EXPECT_NEAR(swung, orbit->x, 1e-3f);
  // The camera circles the vertical axis at its own height of 2 m, so its distance from the axis
  // stays 6.
  EXPECT_NEAR(glm::distance(orbit->transform().position(), Vector3(0, 2, 0)), 6, 1e-3f);
}

const glm::vec2 kOpenScreen{400, 500};

// A drag is worth five degrees a pixel, with the pixels limited to two either way: 0.5 gives 2.5,
// 40 gives 10 and -40 gives -10. Dragging narrows the view to 50; with no finger or with two it
// widens to 60 and the step falls to 0.1.
INSTANTIATE_TEST_SUITE_P(
    Garage, GestureOnTheGarageScreen,
    ::testing::Values(
        Gesture{
            "NoFingerDriftsATenthOfADegreeAFrameAndZoomsOut", 0, kOpenScreen, {0}, 4, 50, 0.1f, 60},
        Gesture{"AFastDragCountsAsTwoPixelsForTenDegrees", 1, kOpenScreen, {40}, 0, 60, 10, 50},
        Gesture{"AFastDragLeftwardsTurnsTheOtherWay", 1, kOpenScreen, {-40}, 0, 60, -10, 50},
        Gesture{"ASlowDragTurnsByItsPixelsTimesTheSpeed", 1, kOpenScreen, {0.5f}, 0, 60, 2.5f, 50},
        Gesture{"TwoFingersDriftAsNone", 2, kOpenScreen, {40}, 4, 50, 0.1f, 60},
        Gesture{"AFingerOverAButtonNeitherTurnsNorZoomsYetTheStepGoesOn",
                1,
                kButtonCentre,
                {40, -40},
                3,
                55,
                3,
                55}),
    CaseName());

TEST_F(GarageCamera, ARestingFingerKeepsTheStepAndTheZoomUntilItMovesOrLifts) {
  const glm::vec2 at = kOpenScreen;
  Input::QueueTouch(1, TouchPhase::Began, at);
  Frame();
  Input::QueueTouch(1, TouchPhase::Moved, at + glm::vec2(1, 0));
  Frame();
  const float step = orbit->x;
  const float zoom = camera->fieldOfView;
  // One pixel aims for 5 degrees a frame, and the step eases towards that at 3 a second: 5 x 3 /
  // 60 = 0.25 after a single frame.
  EXPECT_NEAR(step, 5 * 3 * kFrame, 1e-5f);
  EXPECT_LT(zoom, 60);
  // Nothing is queued for two seconds, so the finger is down but still, and the camera must go on
  // swinging at the same step.
  for (int frame = 0; frame < 120; ++frame) EXPECT_NEAR(Frame(), step, 1e-3f);
  // Compared exactly, because a resting finger must leave the step untouched rather than ease it
  // slowly.
  EXPECT_EQ(orbit->x, step);
  EXPECT_EQ(camera->fieldOfView, zoom);
  Input::QueueTouch(1, TouchPhase::Ended, at + glm::vec2(1, 0));
  Frame();
  // The lifting touch is still present in this frame, so the drift towards 0.1 and the zoom back
  // out start in the next one.
  EXPECT_EQ(orbit->x, step) << "the frame it lifts";
  Frame();
  EXPECT_LT(orbit->x, step) << "then it drifts";
  EXPECT_GT(camera->fieldOfView, zoom);
}

}  // namespace
}  // namespace ringroad
