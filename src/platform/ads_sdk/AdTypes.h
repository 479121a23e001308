#pragma once

#include <string>

#include "platform/core/ValueTraits.h"

namespace ringroad {

// What an app sends with a load; the game asks for nothing in particular.
struct AdRequest {
  class Builder {
   public:
    AdRequest Build() const { return {}; }
  };
};

// A banner's size in density-independent pixels; a width of 0 fills the screen's width.
struct AdSize {
  int width = 0;
  int height = 0;
  std::string name;

  static AdSize Banner() { return {320, 50, "banner"}; }
  static AdSize SmartBanner() { return {0, 50, "smart banner"}; }
  static AdSize MediumRectangle() { return {300, 250, "medium rectangle"}; }
  static AdSize IABBanner() { return {468, 60, "IAB banner"}; }
  static AdSize Leaderboard() { return {728, 90, "leaderboard"}; }
  bool operator==(const AdSize&) const = default;
};

// Where a banner sits on the screen, in the SDK's own order: top first.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
RINGROAD_ENUM_NAMES(AdPosition, "Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight",
                    "Center")

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct AdError {
  std::string message;
  const std::string& GetMessage() const { return message; }
};

struct Reward {
  std::string type;
  double amount = 0;
};

struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode;
};

}  // namespace ringroad
