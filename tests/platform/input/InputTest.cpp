/*
 * Queues key, gamepad, mouse and touch events and checks what Input reports once BeginFrame has
 * applied them. Queuing alone changes nothing a reader can see; each BeginFrame takes in the
 * waiting events and retires the down, up and finished-touch states of the frame before. The last
 * test leaves that call to an InputSystem inside an Engine. Input is static, so the fixture resets
 * it around each test.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace ringroad {
namespace {

// The three answers are compared as one value, so a wrong mix such as held without down shows up
// in a single check.
struct KeyState {
  bool held, down, up;
  bool operator==(const KeyState&) const = default;
};

KeyState Read(KeyCode key) {
  return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
}

class InputTest : public ::testing::Test {
 protected:
  // Resetting before as well as after keeps out events or held keys left by code that ran before
  // this fixture.
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeysWentDownAndUpOnlyInTheFrameTheEventArrived) {
  Input::QueueKey(KeyCode::P, true);
  EXPECT_EQ(Read(KeyCode::P), (KeyState{false, false, false})) << "queued, not yet applied";
  Input::BeginFrame();
  EXPECT_EQ(Read(KeyCode::P), (KeyState{true, true, false}));
  // A second press without a release between leaves the key held but must not count as going down
  // again.
  Input::QueueKey(KeyCode::P, true);  // auto-repeat
  Input::BeginFrame();
  EXPECT_EQ(Read(KeyCode::P), (KeyState{true, false, false}));
  Input::QueueKey(KeyCode::P, false);
  Input::BeginFrame();
  EXPECT_EQ(Read(KeyCode::P), (KeyState{false, false, true}));
  Input::BeginFrame();
  EXPECT_EQ(Read(KeyCode::P), (KeyState{false, false, false}));
  EXPECT_EQ(Read(KeyCode::Space), (KeyState{false, false, false}));
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameCountBoth) {
  Input::QueueKey(KeyCode::Escape, true);
  Input::QueueKey(KeyCode::Escape, false);
  Input::BeginFrame();
  // The key ends the frame released, so held is false, yet both edges are reported; otherwise a
  // quick tap would be lost.
  EXPECT_EQ(Read(KeyCode::Escape), (KeyState{false, true, true}));
  Input::BeginFrame();
  EXPECT_EQ(Read(KeyCode::Escape), (KeyState{false, false, false}));
}

struct TouchCase {
  TouchPhase phase;
  glm::vec2 position;
  glm::vec2 delta;
};

void ExpectMouseTouch(const TouchCase& expected, int frame) {
  // A failed ASSERT leaves this helper before GetTouch can throw, but the calling test goes on,
  // hence the frame number in the messages.
  ASSERT_EQ(Input::touchCount(), 1) << "frame " << frame;
  const Touch touch = Input::GetTouch(0);
  EXPECT_EQ(touch.fingerId, Input::kMouseFingerId);
  EXPECT_EQ(touch.phase, expected.phase) << "frame " << frame;
  EXPECT_EQ(touch.position, expected.position) << "frame " << frame;
  EXPECT_EQ(touch.deltaPosition, expected.delta) << "frame " << frame;
}

TEST_F(InputTest, GamepadButtonsAndAxesApplyAtTheFrameStart) {
  Input::QueueGamepadButton(GamepadButton::A, true);
  Input::QueueGamepadAxis(GamepadAxis::LeftX, -2.0f);
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::A));
  EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::A));
  EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), -1.0f)
      << "clamped to the stick's range";
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::A));
  EXPECT_FALSE(Input::GetGamepadButtonDown(GamepadButton::A));
  Input::QueueGamepadButton(GamepadButton::A, false);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A));
}

TEST_F(InputTest, TheMouseIsATouchWhileItsButtonIsHeld) {
  Input::QueueMouseMove({5, 6});
  Input::BeginFrame();
  // Moving without the button updates the pointer position but makes no touch.
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), glm::vec2(5, 6));

  Input::QueueMouseButton(true, {10, 20});
  Input::BeginFrame();
  ExpectMouseTouch({TouchPhase::Began, {10, 20}, {0, 0}}, 1);
  Input::BeginFrame();
  ExpectMouseTouch({TouchPhase::Stationary, {10, 20}, {0, 0}}, 2);
  Input::QueueMouseMove({12, 20});
  // Two moves in one frame merge into a single Moved touch: the delta runs from last frame's (10,
  // 20) to the final (15, 25), which gives (5, 5).
  Input::QueueMouseMove({15, 25});
  Input::BeginFrame();
  ExpectMouseTouch({TouchPhase::Moved, {15, 25}, {5, 5}}, 3);
  Input::QueueMouseButton(false, {16, 25});
  Input::BeginFrame();
  ExpectMouseTouch({TouchPhase::Ended, {16, 25}, {1, 0}}, 4);
  EXPECT_EQ(Input::mousePosition(), glm::vec2(16, 25));
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, AClickWithinOneFrameStillBeginsAndEndsInTurn) {
  Input::QueueMouseButton(true, {30, 40});
  Input::QueueMouseMove({31, 40});
  Input::QueueMouseButton(false, {32, 40});
  Input::BeginFrame();
  // A touch has one phase a frame, so the release waits for the next one. Began keeps the press
  // position (30, 40) while mousePosition is already at (32, 40); Ended then reports the remaining
  // (2, 0) as its delta.
  ExpectMouseTouch({TouchPhase::Began, {30, 40}, {0, 0}}, 1);
  EXPECT_EQ(Input::mousePosition(), glm::vec2(32, 40));
  Input::BeginFrame();
  ExpectMouseTouch({TouchPhase::Ended, {32, 40}, {2, 0}}, 2);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersKeepTheOrderTheyTouchedIn) {
  Input::QueueTouch(3, TouchPhase::Began, {100, 100});
  Input::QueueTouch(5, TouchPhase::Began, {900, 100});
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 5);

  // A cancelled finger is still listed in the frame that reports it and is gone in the next.
  Input::QueueTouch(3, TouchPhase::Canceled, {100, 100});
  Input::QueueTouch(5, TouchPhase::Moved, {880, 110});
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(-20, 10));
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  // Finger 5 has moved from index 1 to index 0, so code that follows a finger over frames must go
  // by fingerId and not by index.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

class KeyWatcher : public Component {
  RINGROAD_CLASS(KeyWatcher)
  int downs = 0;
  void Update() override { downs += Input::GetKeyDown(KeyCode::Space); }
};

TEST_F(InputTest, TheInputSystemAppliesEventsBeforeUpdate) {
  Engine engine;
  InputSystem input;
  engine.AddSystem(&input);
  auto* watcher = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
  engine.Frame(1.0f / 60);
  Input::QueueKey(KeyCode::Space, true);
  engine.Frame(1.0f / 60);
  // The key is still held in this frame, and the count must stay at 1 because no new press was
  // queued.
  engine.Frame(1.0f / 60);
  EXPECT_EQ(watcher->downs, 1);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

}  // namespace
}  // namespace ringroad
