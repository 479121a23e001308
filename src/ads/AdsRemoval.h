#pragma once

#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

// Ads are on until "RemoveAds" holds anything but 0.
inline bool AdsNotRemoved() {
  return PlayerPrefs::GetInt(kRemoveAds) == 0;
}

}  // namespace ringroad
