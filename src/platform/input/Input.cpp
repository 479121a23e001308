/*
 * Gathers input in one static InputState between frames and lets the game read it during them. The
 * Queue functions append events, and BeginFrame applies them in order, which is when the Get
 * functions begin to see them; only the gamepad count changes at once. The mouse travels twice, as
 * a pointer position and, while its button is down, as touches of finger kMouseFingerId. A touch
 * event that ApplyTouch turns down goes back to the queue for the next frame. TakeTapsWhileAway
 * filters that same queue, so it has to run before BeginFrame empties it.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <variant>
#include <vector>

namespace ringroad {
namespace {

struct KeyEvent {
  KeyCode key;
  bool down;
};

struct PointerMove {
  glm::vec2 position;
};

struct TouchEvent {
  int fingerId;
  TouchPhase phase;
  glm::vec2 position;
};

struct PadButtonEvent {
  GamepadButton button;
  bool down;
};

struct PadAxisEvent {
  GamepadAxis axis;
  float value;
};

using Event = std::variant<KeyEvent, PointerMove, TouchEvent, PadButtonEvent, PadAxisEvent>;

// The held sets, axes and mouse position last until an event changes them; wentDown, wentUp and
// padWentDown describe a single frame and are cleared by BeginFrame.
struct InputState {
  std::bitset<kKeyCount> held, wentDown, wentUp;
  std::vector<Touch> touches;
  glm::vec2 mouse{0.0f};
  bool mouseButtonQueued = false;  // the button as the queued events leave it
  std::bitset<kGamepadButtonCount> padHeld, padWentDown;
  std::array<float, kGamepadAxisCount> padAxes{};
  int gamepads = 0;
  std::vector<Event> queue;
};

InputState& State() {
  static InputState state;
  return state;
}

bool HasEnded(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

void ApplyKey(InputState& state, const KeyEvent& event) {
  const auto bit = static_cast<std::size_t>(event.key);
  if (event.down == state.held[bit]) return;  // auto-repeat or a release never pressed
  state.held[bit] = event.down;
  (event.down ? state.wentDown : state.wentUp).set(bit);
}

void MoveTo(Touch& touch, glm::vec2 position) {
  // Added up rather than set, so several moves in one frame all count: from x 10 to 14 and then to
  // 20 gives a delta of 10. BeginFrame puts it back to zero.
  touch.deltaPosition += position - touch.position;
  touch.position = position;
}

// False when the event has to wait for the next frame.
bool ApplyTouch(InputState& state, const TouchEvent& event) {
  auto it = std::ranges::find(state.touches, event.fingerId, &Touch::fingerId);
  if (it == state.touches.end()) {
    if (event.phase == TouchPhase::Began) {
      state.touches.push_back({event.fingerId, event.position, glm::vec2(0.0f), TouchPhase::Began});
    }
    // Moves and ends of a finger that is not down are dropped; true keeps them from being queued
    // again.
    return true;
  }
  Touch& touch = *it;
  // A touch shows where it began for a whole frame, and a finger lifted this frame touches again
  // only once the ended touch is gone.
  if (touch.phase == TouchPhase::Began) return false;
  // Late moves and a second end are swallowed, while a new Began waits until BeginFrame has
  // removed this touch.
  if (HasEnded(touch)) return event.phase != TouchPhase::Began;
  switch (event.phase) {
    // A second Began for a finger already down counts as a move, so one finger never holds two
    // touches.
    case TouchPhase::Began:
    case TouchPhase::Moved:
      MoveTo(touch, event.position);
      touch.phase = TouchPhase::Moved;
      break;
    case TouchPhase::Stationary:
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      MoveTo(touch, event.position);
      touch.phase = event.phase;
      break;
  }
  return true;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  return State().held[static_cast<std::size_t>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
  return State().wentDown[static_cast<std::size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
  return State().wentUp[static_cast<std::size_t>(key)];
}

int Input::touchCount() {
  return static_cast<int>(State().touches.size());
}
Touch Input::GetTouch(int index) {
  return State().touches.at(static_cast<std::size_t>(index));
}
glm::vec2 Input::mousePosition() {
  return State().mouse;
}

void Input::QueueKey(KeyCode key, bool down) {
  State().queue.push_back(KeyEvent{key, down});
}

bool Input::GetGamepadButton(GamepadButton button) {
  return State().padHeld[static_cast<std::size_t>(button)];
}
bool Input::GetGamepadButtonDown(GamepadButton button) {
  return State().padWentDown[static_cast<std::size_t>(button)];
}
float Input::GetGamepadAxis(GamepadAxis axis) {
  return State().padAxes[static_cast<std::size_t>(axis)];
}
int Input::gamepadCount() {
  return State().gamepads;
}

void Input::QueueGamepadButton(GamepadButton button, bool down) {
  State().queue.push_back(PadButtonEvent{button, down});
}

void Input::QueueGamepadAxis(GamepadAxis axis, float value) {
  State().queue.push_back(PadAxisEvent{axis, std::clamp(value, -1.0f, 1.0f)});
}

void Input::SetGamepadCount(int count) {
  State().gamepads = std::max(0, count);
}

void Input::QueueMouseButton(bool down, glm::vec2 position) {
  InputState& state = State();
  state.queue.push_back(PointerMove{position});
  // A repeated press or release moves the pointer but makes no touch. The comparison is with the
  // queued state because state.touches does not know of events still waiting for BeginFrame.
  if (down == state.mouseButtonQueued) return;
  state.mouseButtonQueued = down;
  QueueTouch(kMouseFingerId, down ? TouchPhase::Began : TouchPhase::Ended, position);
}

void Input::QueueMouseMove(glm::vec2 position) {
  InputState& state = State();
  state.queue.push_back(PointerMove{position});
  if (state.mouseButtonQueued) QueueTouch(kMouseFingerId, TouchPhase::Moved, position);
}

void Input::QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
  State().queue.push_back(TouchEvent{fingerId, phase, position});
}

std::vector<glm::vec2> Input::TakeTapsWhileAway() {
  InputState& state = State();
  // Looks at the applied touches, so a finger whose Began is still in the queue does not count as
  // held.
  const auto heldBefore = [&state](int fingerId) {
    return std::any_of(state.touches.begin(), state.touches.end(), [fingerId](const Touch& t) {
      return t.fingerId == fingerId && !HasEnded(t);
    });
  };
  std::vector<glm::vec2> taps;
  std::erase_if(state.queue, [&](const Event& event) {
    // Presses go and releases stay; a release left without its press does no harm, as ApplyKey
    // ignores a key that is not held.
    if (const auto* key = std::get_if<KeyEvent>(&event)) return key->down;
    if (const auto* pad = std::get_if<PadButtonEvent>(&event)) return pad->down;
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
      const bool ended = touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
      if (ended && heldBefore(touch->fingerId)) return false;
      // A canceled touch leaves the queue without counting as a tap.
      if (touch->phase == TouchPhase::Ended) taps.push_back(touch->position);
      return true;
    }
    // Pointer moves and axis values stay, so the mouse position and sticks are up to date on
    // return.
    return false;
  });
  return taps;
}

void Input::BeginFrame() {
  InputState& state = State();
  state.wentDown.reset();
  state.wentUp.reset();
  state.padWentDown.reset();
  // Ended touches have been readable for one frame by now; they go before the events apply, so the
  // same finger can begin again in this frame.
  std::erase_if(state.touches, HasEnded);
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = glm::vec2(0.0f);
  }

  // Taken out first, because the loop pushes the touches that have to wait back onto state.queue.
  std::vector<Event> events = std::move(state.queue);
  state.queue.clear();
  std::vector<int> waiting;  // fingers whose events keep their order into the next frame
  for (const Event& event : events) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
      ApplyKey(state, *key);
    } else if (const auto* move = std::get_if<PointerMove>(&event)) {
      state.mouse = move->position;
    } else if (const auto* pad = std::get_if<PadButtonEvent>(&event)) {
      const auto bit = static_cast<std::size_t>(pad->button);
      // Compared before padHeld is overwritten below, so a repeated press does not count as a new
      // one.
      if (pad->down && !state.padHeld[bit]) state.padWentDown.set(bit);
      state.padHeld[bit] = pad->down;
    } else if (const auto* axis = std::get_if<PadAxisEvent>(&event)) {
      state.padAxes[static_cast<std::size_t>(axis->axis)] = axis->value;
    } else {
      const auto& touch = std::get<TouchEvent>(event);
      // Once one event of a finger waits, its later ones wait too. Began, Ended, Began, Ended
      // queued together for one finger therefore take four frames, one event in each.
      if (std::ranges::find(waiting, touch.fingerId) != waiting.end() ||
          !ApplyTouch(state, touch)) {
        waiting.push_back(touch.fingerId);
        state.queue.push_back(touch);
      }
    }
  }
}

void Input::Reset() {
  // The queue goes as well, so nothing queued earlier reaches the next frame, and the gamepad
  // count returns to 0.
  State() = InputState{};
}

}  // namespace ringroad
