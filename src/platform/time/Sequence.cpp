/*
 * Passes control between nested coroutines and notes what they wait for. Awaiting a child makes it
 * the slot's current coroutine, and its end makes the parent current again. Timed waits only fill
 * in the slot; SequenceRunner resumes the current coroutine later.
 */
#include "platform/time/Sequence.h"

#include "platform/time/SequenceRunner.h"

namespace ringroad {

std::coroutine_handle<> Sequence::promise_type::ResumeParent::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
  promise_type& promise = self.promise();
  // A root sequence has no parent, so control goes back to the runner's resume call.
  if (!promise.continuation) return std::noop_coroutine();
  promise.slot->current = promise.continuation;
  return promise.continuation;
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  // Sharing the slot lets a wait at any depth hold up the whole sequence.
  child.slot = parent.promise().slot;
  child.continuation = parent;
  child.slot->current = handle_;
  return handle_;
}

void Sequence::await_resume() const {
  // This runs in the parent, so a child's exception appears at the parent's co_await and can be
  // caught there.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Seconds::await_suspend(Sequence::Handle self) const noexcept {
  self.promise().slot->Wait(WaitClock::kGame, seconds);
}

void RealSeconds::await_suspend(Sequence::Handle self) const noexcept {
  self.promise().slot->Wait(WaitClock::kReal, seconds);
}

void NextFrame::await_suspend(Sequence::Handle self) const noexcept {
  self.promise().slot->Wait(WaitClock::kFrame, 0);
}

void WaitUntil::await_suspend(Sequence::Handle self) const {
  SequenceSlot& slot = *self.promise().slot;
  slot.Wait(WaitClock::kCondition, 0);
  // Wait clears the condition, so it has to be stored afterwards.
  slot.condition = condition;
}

}  // namespace ringroad
