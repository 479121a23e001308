/*
 * Picks one of four promoted apps each time the banner is enabled online, shows its picture and
 * opens its link on request. The index i ties the two together, as OnEnable draws it and GoStore
 * reads it.
 */
#include "frontend/Crosspromo.h"

#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "services/Links.h"

namespace ringroad {
namespace {

constexpr int kPromotedApps = 4;

}  // namespace

void Crosspromo::Reflect(ClassBuilder<Crosspromo>& reg) {
  reg.Field("crossimage", &Crosspromo::crossimage);
  reg.Field("active", &Crosspromo::active);
  reg.Field("i", &Crosspromo::i);
  reg.Method("GoStore", &Crosspromo::GoStore);
}

void Crosspromo::OnEnable() {
  if (!Device::IsNetworkReachable()) {
    // Offline, the banner hides only if active is set; otherwise it stays as it was, with i
    // unchanged.
    if (active) gameObject().SetActive(false);
    return;
  }
  i = Random::Range(0, kPromotedApps);
  // The banner shows the chosen app's picture, each picture an image of its own.
  for (std::size_t k = 0; k < crossimage.size(); ++k) {
    if (crossimage[k]) crossimage[k]->gameObject().SetActive(static_cast<int>(k) == i);
  }
}

void Crosspromo::GoStore() {
  // The remainder keeps the index within the four links: 5 opens link 1.
  Application::OpenURL(Links::Current().promotedApps[static_cast<std::size_t>(i) % kPromotedApps]);
}

void promolink::Reflect(ClassBuilder<promolink>& reg) {
  reg.Method("link", &promolink::link);
}

void promolink::link() {
  Application::OpenURL(Links::Current().promotedApps[0]);
}

}  // namespace ringroad
