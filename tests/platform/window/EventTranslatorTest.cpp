/*
 * Feeds hand-made SDL events to an EventTranslator and checks where they come out. Keys, mouse and
 * fingers go into Input's queue and can be read after Input::BeginFrame, while quit, focus and
 * size changes come back as flags in WindowEvents. Input is static and shared, so the fixture
 * resets it around each test. Positions are expected in drawable pixels counted from the bottom
 * left, although SDL counts from the top left.
 */
#include "platform/window/EventTranslator.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/input/Input.h"
#include "platform/window/KeyFromScancode.h"
#include "platform/window/WindowEvents.h"

namespace ringroad {
namespace {

// With a height of 100, SDL's top row 0 becomes y 99 and its bottom row 99 becomes y 0.
constexpr glm::ivec2 kWindow{200, 100};

SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = scancode;
  event.key.repeat = repeat;
  return event;
}

// SDL sets `which` to SDL_TOUCH_MOUSEID on mouse events that it makes up from touches; the default
// 0 stands for a real mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  event.button.which = which;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

class EventTranslatorTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }

  // Each event gets a new WindowEvents, so the returned flags belong to that event alone. The
  // translator stays the same through a test, so a finger's lift can be matched with its touch.
  // Pass `pixels` only where the drawable differs in size from the window.
  WindowEvents Send(const SDL_Event& event, glm::ivec2 pixels = kWindow) {
    WindowEvents events;
    translator_.Translate(event, kWindow, pixels, events);
    return events;
  }

  EventTranslator translator_;
};

// Scancodes name a key's place whatever the keyboard layout. The two Enter keys need not stay
// apart: the keypad's gives Return. A key without a KeyCode, such as Caps Lock, gives nullopt.
TEST(KeyFromScancodeTest, MapsKeysByTheirPlaceOnTheKeyboard) {
  const struct {
    SDL_Scancode scancode;
    std::optional<KeyCode> key;
  } rows[] = {
      {SDL_SCANCODE_A, KeyCode::A},
      {SDL_SCANCODE_W, KeyCode::W},
      {SDL_SCANCODE_Z, KeyCode::Z},
      {SDL_SCANCODE_1, KeyCode::Alpha1},
      {SDL_SCANCODE_9, KeyCode::Alpha9},
      {SDL_SCANCODE_0, KeyCode::Alpha0},
      {SDL_SCANCODE_F1, KeyCode::F1},
      {SDL_SCANCODE_F11, KeyCode::F11},
      {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
      {SDL_SCANCODE_UP, KeyCode::UpArrow},
      {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
      {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
      {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
      {SDL_SCANCODE_CAPSLOCK, std::nullopt},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(KeyFromScancode(row.scancode), row.key) << SDL_GetScancodeName(row.scancode);
  }
}

TEST_F(EventTranslatorTest, KeysReachInputAndRepeatsAreDropped) {
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1));
  Send(Key(SDL_KEYUP, SDL_SCANCODE_W));
  // This repeat comes after the release but within the same frame. Were it passed on as a press, W
  // would end the frame held down.
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_FALSE(Input::GetKey(KeyCode::W)) << "a late repeat must not press the key again";
}

TEST_F(EventTranslatorTest, LeftMouseButtonIsFingerZeroFromTheBottomLeft) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0));
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, Input::kMouseFingerId);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 99)) << "the top row is the highest";
  Send(MouseButton(SDL_MOUSEBUTTONUP, 10, 0));
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, 0, SDL_BUTTON_RIGHT));
  // A lifted touch is still listed, as Ended, in the frame of its release, so a second frame is
  // needed before the count falls to 0. The right button's press is queued before both and must
  // add nothing.
  Input::BeginFrame();
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0) << "only the left button touches";
}

TEST_F(EventTranslatorTest, MousePositionsScaleToDrawablePixels) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 50;
  motion.motion.y = 99;
  // The drawable is 400 by 200, twice the window. x is 50 * 2 = 100; y is turned over in window
  // units before scaling, (99 - 99) * 2 = 0. Scaling first would give 199 - 198 = 1.
  Send(motion, kWindow * 2);
  Input::BeginFrame();
  EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 0));
}

TEST_F(EventTranslatorTest, TouchesAreFingersFromOneUpAndTheirMouseCopiesAreIgnored) {
  Send(Finger(SDL_FINGERDOWN, 7001, 0.0f, 0.0f));
  Send(Finger(SDL_FINGERDOWN, 7002, 1.0f, 1.0f));
  // This is SDL's mouse copy of a touch. If it counted, there would be a third touch below.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID));
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(0, 99));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  // A fraction of 1.0 lands on the last pixel, 199, and not on 200, which is outside the window.
  EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(199, 0));

  Send(Finger(SDL_FINGERUP, 7001, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERMOTION, 7002, 0.5f, 0.0f));
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  // Finger 7001 ended in the last frame, so it leaves the list and 7002 moves to index 0, keeping
  // number 2. The new finger takes index 1 and the freed number 1, so index and fingerId are not
  // the same thing.
  Send(Finger(SDL_FINGERDOWN, 7003, 0.5f, 0.5f));
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1) << "a lifted finger's number is free again";
}

TEST_F(EventTranslatorTest, ReportsWhatHappensToTheWindow) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(Send(quit).quitRequested);
  EXPECT_TRUE(Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)).focusLost);
  EXPECT_TRUE(Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)).focusGained);
  EXPECT_TRUE(Send(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)).resized);
  // A key press goes to Input and must leave the window flags alone.
  const WindowEvents key = Send(Key(SDL_KEYDOWN, SDL_SCANCODE_F11));
  EXPECT_FALSE(key.quitRequested || key.focusLost || key.focusGained || key.resized);
}

}  // namespace
}  // namespace ringroad
