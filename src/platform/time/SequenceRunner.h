#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/time/Sequence.h"

namespace ringroad {

enum class WaitClock { kGame, kReal, kFrame };

// Where a started sequence stands: what it waits for and which coroutine resumes next.
struct SequenceSlot {
  std::uint64_t owner = 0;
  Sequence root;
  std::coroutine_handle<> current;
  WaitClock clock = WaitClock::kFrame;
  double wakeAt = 0;
  int suspendedFrame = 0;
  bool running = false;
  bool stopped = false;

  void Wait(WaitClock waitClock, double seconds);
};

// Owns every running sequence and resumes them on the engine's clocks once per frame. Stopping
// an owner's sequences from inside one of them is safe: the running one ends after it suspends.
class SequenceRunner {
 public:
  using OwnerId = std::uint64_t;

  // Runs the sequence's first steps at once, up to its first wait.
  void Start(OwnerId owner, Sequence sequence);
  void Stop(OwnerId owner);
  void StopAll();
  void Tick();
  std::size_t RunningCount() const;

 private:
  void StopWhere(const std::function<bool(const SequenceSlot&)>& matches);
  void Resume(SequenceSlot& slot);
  void Sweep();
  std::vector<std::unique_ptr<SequenceSlot>> slots_;
  int depth_ = 0;
};

}  // namespace ringroad
