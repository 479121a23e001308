#pragma once

#include <functional>
#include <string>

#include "platform/ads_sdk/AdNetworkSettings.h"

namespace ringroad {

// The ad network behind both SDK layers, in process: it decides whether a request is filled,
// answers after the format's load delay on the real clock, and hands every answer to the main
// loop, as the SDKs of a phone do. Nothing here is shown to the player; views do that.
class SimulatedAdNetwork {
 public:
  using FillAnswer = std::function<void(bool filled, const std::string& message)>;

  static AdNetworkSettings& settings();

  // Asks for an ad of a format; the answer arrives on the main loop after the format's delay.
  // An unreachable device or an empty ad unit is refused as a real network would refuse it.
  static void RequestFill(AdFormat format, const std::string& adUnit, FillAnswer answer);

  // Runs an action on the main loop at its next delivery point.
  static void Post(std::function<void()> action);

  // Moves the network's real clock on: due answers are queued, a full-screen ad counts down.
  static void Advance(float realSeconds);
  // Runs what was queued, in order: the main loop's delivery point.
  static void Deliver();

  // Forgets pending answers and queued events, and restores the settings a run starts with.
  static void Reset(const AdNetworkSettings& startSettings = {});
};

}  // namespace ringroad
