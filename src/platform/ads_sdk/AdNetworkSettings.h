#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads_sdk/AdFormat.h"

namespace ringroad {

// How one format of the simulated network behaves: the share of requests it fills, how long a
// load takes and how long a full-screen ad stays up, in real seconds.
struct FormatSettings {
  float fillRate = 1;
  float loadDelay = 0.5f;
  float showLength = 5;
};

struct AdNetworkSettings {
  // A load slower than this would never arrive in a play session; a show longer holds the game.
  static constexpr float kMaxLoadDelay = 60;
  static constexpr float kMaxShowLength = 120;

  std::array<FormatSettings, kAdFormatCount> formats{};
  bool rewardCompletes = true;  // whether a viewer watches a rewarded video to its end

  FormatSettings& operator[](AdFormat format) { return formats[static_cast<std::size_t>(format)]; }
  const FormatSettings& operator[](AdFormat format) const {
    return formats[static_cast<std::size_t>(format)];
  }
};

// Applies one steering command, in the words the console and `--ads` share:
// "FORMAT fill|nofill", "reward complete|skip", "[FORMAT] delay SECONDS" and
// "[FORMAT] length SECONDS" (no FORMAT: every format). Returns what was wrong, or nothing.
std::string ApplyAdCommand(AdNetworkSettings& settings, const std::vector<std::string_view>& words);

inline constexpr std::string_view kAdCommandUsage =
    "ads FORMAT fill|nofill | ads reward complete|skip | ads [FORMAT] delay|length SECONDS "
    "(FORMAT: banner, rect, interstitial, rewarded, appopen, second)";

}  // namespace ringroad
