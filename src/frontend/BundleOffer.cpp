#include "frontend/BundleOffer.h"

#include "frontend/Data.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/purchases/SimulatedStore.h"
#include "services/ButtonClick.h"

namespace ringroad {

void BundleOffer::Reflect(ClassBuilder<BundleOffer>& reg) {
  reg.Field("product", &BundleOffer::product);
  reg.Field("price", &BundleOffer::price);
  reg.Field("grant", &BundleOffer::grant);
  reg.Method("Buy", &BundleOffer::Buy);
}

void BundleOffer::Awake() {
  if (!Data::GrantNamed(grant)) {
    Log::Error("BundleOffer on " + gameObject().name() + ": no bundle grant is named " + grant);
  }
}

void BundleOffer::Buy() {
  PlayButtonClick();
  const Data::Grant granted = Data::GrantNamed(grant);
  if (!granted) return;
  // Everything a bundle grants reaches the store in one transaction, so a cut keeps all or none.
  SimulatedStore::Purchase(product, price, [granted] {
    const PlayerPrefs::Transaction bundle;
    granted();
  });
}

}  // namespace ringroad
