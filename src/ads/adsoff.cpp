/*
 * Deactivates the referenced object when adsfalse is called, typically through its registered
 * name.
 */
#include "ads/adsoff.h"

#include "platform/core/GameObject.h"

namespace ringroad {

void adsoff::Reflect(ClassBuilder<adsoff>& reg) {
  reg.Field("ads", &adsoff::ads);
  reg.Method("adsfalse", &adsoff::adsfalse);
}

void adsoff::adsfalse() {
  SetActive(ads, false);
}

}  // namespace ringroad
