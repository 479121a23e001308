#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace ringroad {

struct SequenceSlot;

// A timed sequence of steps and waits: a lazy, move-only coroutine started by a SequenceRunner,
// which owns it from then on. `co_await` another Sequence runs it to its end before going on; an
// exception a child lets out goes on up through its parent.
class Sequence {
 public:
  struct promise_type {
    SequenceSlot* slot = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct ResumeParent {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
      void await_resume() noexcept {}
    };
    ResumeParent final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Sequence() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // Awaiting a child sequence.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const;

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Waits on the game clock, which stands still while the time scale is 0.
struct Seconds {
  explicit Seconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle self) const noexcept;
  void await_resume() const noexcept {}
};

// Waits on the real clock, which runs even while the game is paused.
struct RealSeconds {
  explicit RealSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle self) const noexcept;
  void await_resume() const noexcept {}
};

// Waits until the next frame's sequence tick.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle self) const noexcept;
  void await_resume() const noexcept {}
};

// Waits until the condition holds, asking it once a frame from the next frame on.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> holds) : condition(std::move(holds)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle self) const;
  void await_resume() const noexcept {}
};

}  // namespace ringroad
