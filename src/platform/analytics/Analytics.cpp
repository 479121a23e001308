/*
 * Keeps the newest events in memory, counts every one sent, and appends them to the file once
 * initialised. Until then only the count of held events grows, and Initialize() writes that many
 * from the tail of the kept list. Open() has to come before Initialize() for held events to reach
 * the file, because the held count is cleared whether or not a file is set.
 */
#include "platform/analytics/Analytics.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "platform/analytics/AppendToFile.h"
#include "platform/core/Log.h"

namespace ringroad {
namespace {

struct AnalyticsState {
  std::optional<std::filesystem::path> file;
  bool initialized = false;
  // True from the first failed write to the next good one, so an outage is logged once when it
  // starts and once when it ends.
  bool failing = false;
  std::size_t sent = 0;
  std::size_t held = 0;  // sent before Initialize(), still to be written
  std::deque<ProgressionEvent> kept;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

std::int64_t UnixSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Writes from `first` to the newest event as one append, so a batch of held events opens the file
// once.
void Write(AnalyticsState& state, std::deque<ProgressionEvent>::const_iterator first) {
  if (!state.file || first == state.kept.end()) return;
  std::string lines;
  for (auto event = first; event != state.kept.end(); ++event) {
    lines += ProgressionLine(*event) + '\n';
  }
  const std::string error = AppendToFile(*state.file, lines);
  if (!error.empty() && !state.failing) {
    state.failing = true;
    Log::Error("analytics: could not write to " + state.file->string() + " (" + error +
               "); events go unrecorded until it can");
  } else if (error.empty() && state.failing) {
    state.failing = false;
    Log::Info("analytics: writing to " + state.file->string() + " again");
  }
}

}  // namespace

void Analytics::Open(const std::filesystem::path& dataFolder) {
  State().file = dataFolder / "analytics.jsonl";
  State().failing = false;
}

void Analytics::Close() {
  State() = AnalyticsState();
}

void Analytics::Initialize() {
  AnalyticsState& state = State();
  if (state.initialized) return;
  state.initialized = true;
  // Held events older than the kept ones are gone; the rest are the newest `held` kept.
  const std::size_t held = std::min(state.held, state.kept.size());
  state.held = 0;
  Write(state, state.kept.end() - static_cast<std::ptrdiff_t>(held));
}

bool Analytics::initialized() {
  return State().initialized;
}

void Analytics::SendProgression(ProgressionStatus status, std::string_view name) {
  AnalyticsState& state = State();
  state.kept.push_back({UnixSeconds(), status, BoundedEventName(name, kMaxNameBytes)});
  if (state.kept.size() > kKeptEvents) state.kept.pop_front();
  ++state.sent;
  if (state.initialized) {
    // Trimming took from the front, so the last element is still the event just added.
    Write(state, state.kept.end() - 1);
  } else {
    ++state.held;
  }
}

std::size_t Analytics::eventCount() {
  return State().sent;
}

std::vector<ProgressionEvent> Analytics::EventsSince(std::size_t sentBefore) {
  const AnalyticsState& state = State();
  // With 12,000 sent, a `sentBefore` of 11,990 gives the last 10 events, while 500 gives 11,500,
  // cut to the 10,000 kept. A number above the total is lowered to it, giving none instead of
  // wrapping below zero.
  const std::size_t after = state.sent - std::min(sentBefore, state.sent);
  const std::size_t count = std::min(after, state.kept.size());
  return {state.kept.end() - static_cast<std::ptrdiff_t>(count), state.kept.end()};
}

}  // namespace ringroad
