/*
 * Separates the passing of time from the running of callbacks. RequestFill() settles the outcome
 * at once and parks the answer until its due time; Advance() moves due answers to the queue, and
 * Deliver() runs them. Post() skips the wait and joins the same queue, so all callbacks leave by
 * one door, in queue order.
 */
#include "platform/ads_sdk/SimulatedAdNetwork.h"

#include <random>
#include <vector>

#include "platform/ads_sdk/FullScreenAdScreen.h"
#include "platform/device/Device.h"

namespace ringroad {
namespace {

struct PendingAnswer {
  double due;
  std::function<void()> answer;
};

struct NetworkState {
  AdNetworkSettings settings;
  // The sum of the steps given to Advance(); PendingAnswer::due is a point on this clock.
  double now = 0;
  std::vector<PendingAnswer> pending;
  std::vector<std::function<void()>> queued;
  // Its own source of chance, so ads never shift the game's seeded random numbers.
  std::mt19937 chance{20240601u};
};

NetworkState& State() {
  static NetworkState state;
  return state;
}

// The two ends are settled without a draw, so 1 always fills and 0 never does. A rate of 0.3 fills
// when the draw from 0 up to 1 falls below 0.3.
bool Fills(float rate) {
  if (rate >= 1) return true;
  if (rate <= 0) return false;
  return std::uniform_real_distribution<float>(0, 1)(State().chance) < rate;
}

}  // namespace

AdNetworkSettings& SimulatedAdNetwork::settings() {
  return State().settings;
}

void SimulatedAdNetwork::RequestFill(AdFormat format, const std::string& adUnit,
                                     FillAnswer answer) {
  NetworkState& state = State();
  const FormatSettings& shape = state.settings[format];
  bool filled = false;
  std::string message;
  if (!Device::IsNetworkReachable()) {
    message = "Network error: the device is offline";
  } else if (adUnit.empty()) {
    message = "Invalid request: the ad unit is empty";
  } else if (Fills(shape.fillRate)) {
    filled = true;
  } else {
    message = "No fill: the network had no ad for " + adUnit;
  }
  // The outcome is fixed now and only its delivery waits, so going offline later does not change
  // it. Asked at 10 with a delay of 1.5, it falls due at 11.5.
  state.pending.push_back({state.now + shape.loadDelay, [answer = std::move(answer), filled,
                                                         message] { answer(filled, message); }});
}

void SimulatedAdNetwork::Post(std::function<void()> action) {
  State().queued.push_back(std::move(action));
}

void SimulatedAdNetwork::Advance(float realSeconds) {
  NetworkState& state = State();
  state.now += realSeconds;
  // Answers made due by this step go out in the order they were asked for.
  for (std::size_t i = 0; i < state.pending.size();) {
    if (state.pending[i].due <= state.now) {
      state.queued.push_back(std::move(state.pending[i].answer));
      // The index stays put, since the next answer has slid into this place.
      state.pending.erase(state.pending.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // Comes after the loop, so the callback of an ad that ends in this step queues behind the
  // answers due in it.
  FullScreenAdScreen::Advance(realSeconds);
}

void SimulatedAdNetwork::Deliver() {
  // Actions may post more; those wait for the next delivery, as the next frame's would.
  std::vector<std::function<void()>> due = std::move(State().queued);
  // The queue must be empty and separate from `due` before the first action runs, since a Post()
  // from inside one would otherwise grow the vector being walked.
  State().queued.clear();
  for (auto& action : due) action();
}

void SimulatedAdNetwork::Reset(const AdNetworkSettings& startSettings) {
  NetworkState& state = State();
  // Also puts the clock back to 0 and reseeds the source of chance, so each run draws the same
  // sequence.
  state = NetworkState{};
  state.settings = startSettings;
  FullScreenAdScreen::Reset();
}

}  // namespace ringroad
