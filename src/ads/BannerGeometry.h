#pragma once

#include "platform/core/ValueTraits.h"

namespace ringroad {

// Banner geometry as the game names it; the handlers map it onto the ads SDK's own values.
enum class BannerSize { Banner, SmartBanner, MediumRectangle, IABBanner, Leaderboard, Adaptive };
RINGROAD_ENUM_NAMES(BannerSize, "Banner", "SmartBanner", "MediumRectangle", "IABBanner",
                    "Leaderboard", "Adaptive")

enum class BannerPosition { Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight, Center };
RINGROAD_ENUM_NAMES(BannerPosition, "Bottom", "Top", "TopLeft", "TopRight", "BottomLeft",
                    "BottomRight", "Center")

}  // namespace ringroad
