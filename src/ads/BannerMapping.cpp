/*
 * Translates the game's banner enums into SDK values by plain switches and logs the pixel size of
 * a view. The mappers keep no state: the caller passes in the value it has now and gets it back
 * when nothing matches.
 */
#include "ads/BannerMapping.h"

#include <sstream>

#include "platform/ads_sdk/BannerView.h"
#include "platform/core/Log.h"

namespace ringroad {

AdPosition MapBannerPosition(BannerPosition position, AdPosition previous) {
  switch (position) {
    case BannerPosition::Bottom:
      return AdPosition::Bottom;
    case BannerPosition::Top:
      return AdPosition::Top;
    case BannerPosition::TopLeft:
      return AdPosition::TopLeft;
    case BannerPosition::TopRight:
      return AdPosition::TopRight;
    case BannerPosition::BottomLeft:
      return AdPosition::BottomLeft;
    case BannerPosition::BottomRight:
      return AdPosition::BottomRight;
    case BannerPosition::Center:
      return AdPosition::Center;
  }
  // Reached only by a value outside the enum, since each named position returns above.
  return previous;
}

std::optional<AdSize> MapBannerSize(BannerSize size, std::optional<AdSize> previous) {
  switch (size) {
    case BannerSize::Banner:
      return AdSize::Banner();
    case BannerSize::SmartBanner:
      return AdSize::SmartBanner();
    case BannerSize::MediumRectangle:
      return AdSize::MediumRectangle();
    case BannerSize::IABBanner:
      return AdSize::IABBanner();
    case BannerSize::Leaderboard:
      return AdSize::Leaderboard();
    case BannerSize::Adaptive:
      // Adaptive leaves the switch to share the fallback below. If `previous` is empty the result
      // is empty too, so callers must handle having no size.
      break;
  }
  return previous;
}

void LogBannerPixels(const BannerView& view) {
  // Numbers in their shortest general form: 50, not 50.000000.
  std::ostringstream line;
  line << "Ad Height: " << view.GetHeightInPixels() << ", width: " << view.GetWidthInPixels();
  Log::Info(line.str());
}

}  // namespace ringroad
