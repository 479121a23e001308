#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/Sequence.h"

namespace ringroad {

enum class WaitClock { kGame, kReal, kFrame, kCondition };

// Where a started sequence stands: what it waits for and which coroutine resumes next.
struct SequenceSlot {
  std::uint64_t owner = 0;
  std::string ownerName;  // for the log line when a step throws
  Sequence root;
  std::coroutine_handle<> current;
  WaitClock clock = WaitClock::kFrame;
  double wakeAt = 0;
  std::function<bool()> condition;  // of a kCondition wait
  int suspendedFrame = 0;
  bool running = false;
  bool stopped = false;

  void Wait(WaitClock waitClock, double seconds);
};

// Owns every running sequence and resumes them on the engine's clocks once per frame. Stopping
// an owner's sequences from inside one of them is safe: the running one ends after it suspends.
// An exception out of a step or a wait's condition ends that sequence alone and is reported.
class SequenceRunner {
 public:
  using OwnerId = std::uint64_t;
  using FailureReport = std::function<void(std::string_view)>;

  void SetFailureReport(FailureReport report) { reportFailure_ = std::move(report); }
  // Runs the sequence's first steps at once, up to its first wait. The owner's name is what a
  // failure report calls it.
  void Start(OwnerId owner, std::string ownerName, Sequence sequence);
  void Stop(OwnerId owner);
  void StopAll();
  void Tick();
  std::size_t RunningCount() const;

 private:
  void StopWhere(const std::function<bool(const SequenceSlot&)>& matches);
  void Resume(SequenceSlot& slot);
  void Fail(SequenceSlot& slot, const std::exception_ptr& error);
  void Sweep();
  std::vector<std::unique_ptr<SequenceSlot>> slots_;
  int depth_ = 0;
  FailureReport reportFailure_;
};

}  // namespace ringroad
