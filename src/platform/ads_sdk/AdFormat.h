#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace ringroad {

// The kinds of ad the simulated networks serve; `kSecond` is the second network's placements.
enum class AdFormat { kBanner, kRect, kInterstitial, kRewarded, kAppOpen, kSecond };

inline constexpr std::array<std::string_view, 6> kAdFormatNames{
    "banner", "rect", "interstitial", "rewarded", "appopen", "second"};
inline constexpr std::size_t kAdFormatCount = kAdFormatNames.size();

inline std::string_view AdFormatName(AdFormat format) {
  return kAdFormatNames[static_cast<std::size_t>(format)];
}

inline std::optional<AdFormat> AdFormatNamed(std::string_view name) {
  for (std::size_t i = 0; i < kAdFormatCount; ++i) {
    if (kAdFormatNames[i] == name) return static_cast<AdFormat>(i);
  }
  return std::nullopt;
}

}  // namespace ringroad
