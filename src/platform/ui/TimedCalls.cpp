/*
 * Runs the bound calls from Start, at once when the delay is zero or negative, otherwise through a
 * delayed Invoke.
 */
#include "platform/ui/TimedCalls.h"

namespace ringroad {

void TimedCalls::Reflect(ClassBuilder<TimedCalls>& reg) {
  reg.Field("delay", &TimedCalls::delay);
  reg.Field("calls", &TimedCalls::calls);
  // This name must match the one Start passes to Invoke.
  reg.Method("Fire", &TimedCalls::Fire);
}

void TimedCalls::Start() {
  if (delay > 0) {
    Invoke("Fire", delay);
  } else {
    Fire();
  }
}

void TimedCalls::Fire() {
  calls.Invoke();
}

}  // namespace ringroad
