#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/ads_sdk/AdFormat.h"

namespace ringroad {

struct FullScreenShow {
  AdFormat format = AdFormat::kInterstitial;
  std::string adUnit;
  bool rewarded = false;
  // Runs on the main loop once the ad has gone: whether the viewer stayed to its end.
  std::function<void(bool watchedToEnd)> closed;
};

// The simulated full-screen ad: it covers the screen, says plainly that it is simulated, counts
// its length down on the real clock and offers a close control (skip, for a rewarded video).
// At the end of its length the simulated viewer closes it. One is on screen at a time.
class FullScreenAdScreen {
 public:
  // False, changing nothing, while another full-screen ad is on screen.
  static bool Begin(FullScreenShow show);
  static bool showing();
  static float secondsLeft();

  static void Advance(float realSeconds);
  // The close or skip control: the ad goes now; a rewarded video cut short has not been watched.
  static void Close();
  // A press at a window point (pixels from the bottom-left) closes the ad when it lands on the
  // control; true when it did.
  static bool PressAt(glm::vec2 windowPoint);

  static void Reset();
};

}  // namespace ringroad
