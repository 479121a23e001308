/*
 * Shows a promotional picture on some of the occasions its object is enabled, as long as at least
 * one of the offers it is flagged for has not been bought. A counter that lives as long as the
 * component spaces the showings out.
 */
#include "frontend/PromoAdsRemove.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

void PromoAdsRemove::Reflect(ClassBuilder<PromoAdsRemove>& reg) {
  using P = PromoAdsRemove;
  reg.Field("promotionalImage", &P::promotionalImage);
  reg.Field("isRemoveAds", &P::isRemoveAds);
  reg.Field("isUnlockAll", &P::isUnlockAll);
  reg.Field("isUnlockAllLevels", &P::isUnlockAllLevels);
  reg.Field("showCount", &P::showCount);
  reg.Field("tempCountForPromotion", &P::tempCountForPromotion);
  reg.Method("ClosePromo", &P::ClosePromo);
}

void PromoAdsRemove::OnEnable() {
  const auto unbought = [](bool offered, std::string_view key) {
    return offered && PlayerPrefs::GetInt(key) == 0;
  };
  // One unbought offer is enough to go on. When none is left, the counter stands still too.
  if (!unbought(isRemoveAds, kRemoveAds) && !unbought(isUnlockAll, kUnlockAll) &&
      !unbought(isUnlockAllLevels, kUnlockAllLevels)) {
    return;
  }
  // With showCount 3 the counter goes 0, 2, 1, 0, so the picture comes on the first, fourth and
  // seventh enabling. The test is for exactly zero, so showCount has to be at least 1.
  if (tempCountForPromotion == 0) {
    SetActive(promotionalImage, true);
    tempCountForPromotion = showCount;
  }
  tempCountForPromotion -= 1;
}

void PromoAdsRemove::ClosePromo() {
  SetActive(promotionalImage, false);
}

}  // namespace ringroad
