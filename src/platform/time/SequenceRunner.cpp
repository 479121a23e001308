/*
 * Drives sequences through slots that each own one root coroutine. Start runs a sequence to its
 * first wait, and Tick later resumes each slot whose wait is over. Stopping, failing and finishing
 * mark a slot or empty its root, and Sweep removes it afterwards. depth_ counts the ticks and
 * resumes in progress, so that Start and Stop calls made inside a step leave the slot list's
 * entries in place.
 */
#include "platform/time/SequenceRunner.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace ringroad {
namespace {

double ClockNow(WaitClock clock) {
  // Frame and condition waits also get game time here, but IsDue does not read wakeAt for them.
  return clock == WaitClock::kReal ? Time::realtimeSinceStartup : Time::time;
}

// Throws what a wait's condition throws.
bool IsDue(const SequenceSlot& slot) {
  // Every wait lasts at least until the next frame, as a zero-second wait does in engines.
  if (Time::frameCount <= slot.suspendedFrame) return false;
  switch (slot.clock) {
    case WaitClock::kFrame:
      return true;
    case WaitClock::kCondition:
      return slot.condition();
    default:
      return ClockNow(slot.clock) >= slot.wakeAt;
  }
}

std::string Describe(const std::exception_ptr& error) {
  // An exception_ptr cannot be read directly, so it is thrown again to reach its message.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& thrown) {
    return thrown.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

}  // namespace

void SequenceSlot::Wait(WaitClock waitClock, double seconds) {
  clock = waitClock;
  condition = nullptr;
  // At game time 10, a wait of 0.5 seconds gives a wakeAt of 10.5.
  wakeAt = ClockNow(waitClock) + seconds;
  suspendedFrame = Time::frameCount;
}

void SequenceRunner::Start(OwnerId owner, std::string ownerName, Sequence sequence) {
  // An empty sequence also counts as done, so the handle used below is valid.
  if (sequence.done()) return;
  auto slot = std::make_unique<SequenceSlot>();
  slot->owner = owner;
  slot->ownerName = std::move(ownerName);
  slot->current = sequence.handle();
  // The first step may wait at once and writes through this pointer, so it is set before Resume.
  sequence.handle().promise().slot = slot.get();
  slot->root = std::move(sequence);
  // The slot lives on the heap, so this reference outlasts the move and any growth of the list.
  SequenceSlot& started = *slot;
  slots_.push_back(std::move(slot));
  Resume(started);
  // Inside another step or a tick the sweep is left to the outer call, which is still using the
  // list.
  if (depth_ == 0) Sweep();
}

void SequenceRunner::Stop(OwnerId owner) {
  StopWhere([owner](const SequenceSlot& slot) { return slot.owner == owner; });
}

void SequenceRunner::StopAll() {
  StopWhere([](const SequenceSlot&) { return true; });
}

void SequenceRunner::StopWhere(const std::function<bool(const SequenceSlot&)>& matches) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    SequenceSlot& slot = *slots_[i];
    if (slot.stopped || !matches(slot)) continue;
    slot.stopped = true;
    // A suspended coroutine can be destroyed now; a running one is destroyed once it suspends.
    if (!slot.running) slot.root = Sequence();
  }
  if (depth_ == 0) Sweep();
}

void SequenceRunner::Tick() {
  // Raised for the whole loop, so a Stop or Start from a step cannot erase slots and shift the
  // indices.
  ++depth_;
  // Sequences started during the tick are appended and have already run their first steps.
  const std::size_t count = slots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    SequenceSlot& slot = *slots_[i];
    if (slot.stopped) continue;
    bool due = false;
    try {
      due = IsDue(slot);
    } catch (...) {
      // due stays false, so the slot that failed is not resumed below.
      Fail(slot, std::current_exception());
    }
    if (due) Resume(slot);
  }
  --depth_;
  Sweep();
}

std::size_t SequenceRunner::RunningCount() const {
  return std::count_if(slots_.begin(), slots_.end(),
                       [](const auto& slot) { return !slot->stopped && !slot->root.done(); });
}

void SequenceRunner::Resume(SequenceSlot& slot) {
  ++depth_;
  slot.running = true;
  // Returns at the next wait or at the end. An exception from the step does not come out here, as
  // the promise keeps it in error.
  slot.current.resume();
  slot.running = false;
  --depth_;
  // A stop from inside the step could only mark the slot; the coroutine is no longer running, so
  // it can be destroyed.
  if (slot.stopped) slot.root = Sequence();
  // An emptied root counts as done too, so the handle tells a finished sequence from one just
  // destroyed.
  if (slot.root.done() && slot.root.handle()) {
    // Copied out because Fail destroys the promise that holds it.
    const std::exception_ptr error = slot.root.handle().promise().error;
    slot.stopped = true;
    if (error) Fail(slot, error);
  }
}

void SequenceRunner::Fail(SequenceSlot& slot, const std::exception_ptr& error) {
  slot.stopped = true;
  slot.root = Sequence();
  if (reportFailure_) {
    reportFailure_(slot.ownerName +
                   ": a sequence step failed, so the sequence ends: " + Describe(error));
  }
}

void SequenceRunner::Sweep() {
  std::erase_if(slots_, [](const auto& slot) { return slot->stopped || slot->root.done(); });
}

}  // namespace ringroad
