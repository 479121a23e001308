#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ringroad {

// Calls of a named operation after some seconds of game time, owned by an object id so that
// destroying the owner drops them.
class DelayedCalls {
 public:
  using OwnerId = std::uint64_t;

  void Schedule(OwnerId owner, std::string name, float seconds, std::function<void()> call);
  void Cancel(OwnerId owner);
  void Cancel(OwnerId owner, std::string_view name);
  bool IsPending(OwnerId owner, std::string_view name) const;
  std::size_t PendingCount() const { return calls_.size(); }

  // Runs every call that is due on the game clock and was scheduled before this run began, in due
  // order; a call scheduled from inside waits for the next run even if its delay is zero.
  void RunDue();
  void Clear() { calls_.clear(); }

 private:
  struct Key {
    double due;
    std::uint64_t order;
    auto operator<=>(const Key&) const = default;
  };
  struct Call {
    OwnerId owner;
    std::string name;
    std::function<void()> run;
  };
  std::map<Key, Call> calls_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace ringroad
