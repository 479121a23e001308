/*
 * Holds delayed calls in a map sorted by due time and then by scheduling order. RunDue can
 * therefore work from the front and stop at the first call that is not due. Cancelling and asking
 * by owner or name look through the entries instead.
 */
#include "platform/time/DelayedCalls.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace ringroad {

void DelayedCalls::Schedule(OwnerId owner, std::string name, float seconds,
                            std::function<void()> call) {
  // The running number keeps keys unique, so calls due at the same moment all stay and run in the
  // order they were scheduled. A negative delay counts as zero.
  Key key{Time::time + std::max(0.0f, seconds), nextOrder_++};
  calls_.emplace(key, Call{owner, std::move(name), std::move(call)});
}

void DelayedCalls::Cancel(OwnerId owner) {
  std::erase_if(calls_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void DelayedCalls::Cancel(OwnerId owner, std::string_view name) {
  std::erase_if(calls_, [owner, name](const auto& entry) {
    return entry.second.owner == owner && entry.second.name == name;
  });
}

bool DelayedCalls::IsPending(OwnerId owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [owner, name](const auto& entry) {
    return entry.second.owner == owner && entry.second.name == name;
  });
}

void DelayedCalls::RunDue() {
  const std::uint64_t scheduledBefore = nextOrder_;
  const double now = Time::time;
  for (auto it = calls_.begin(); it != calls_.end() && it->first.due <= now;) {
    // A zero-delay call made during this run is due at once, but its order is at or past the mark,
    // so it is stepped over.
    if (it->first.order >= scheduledBefore) {
      ++it;
      continue;
    }
    // The call may schedule or cancel others, so it is taken out of the map before it runs.
    std::function<void()> run = std::move(it->second.run);
    const Key key = it->first;
    calls_.erase(it);
    run();
    // The call may have erased any entry, so the place is found again from the copied key, not
    // from an old iterator.
    it = calls_.upper_bound(key);
  }
}

}  // namespace ringroad
