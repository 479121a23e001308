#pragma once

#include <optional>

#include "ads/BannerGeometry.h"
#include "platform/ads_sdk/AdTypes.h"

namespace ringroad {

class BannerView;

// The game's banner geometry in the SDK's terms; a value with no SDK counterpart (Adaptive, or
// anything out of range) keeps what the handler had.
AdPosition MapBannerPosition(BannerPosition position, AdPosition previous);
std::optional<AdSize> MapBannerSize(BannerSize size, std::optional<AdSize> previous);

// "Ad Height: H, width: W" in pixels, as the handlers log a loaded view.
void LogBannerPixels(const BannerView& view);

}  // namespace ringroad
