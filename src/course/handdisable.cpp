/*
 * Hides its object at start when more than two levels of mode 0 are unlocked, so 3 hides it and 2
 * does not; otherwise Delay hides it after time seconds.
 */
#include "course/handdisable.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

void handdisable::Reflect(ClassBuilder<handdisable>& reg) {
  reg.Field("time", &handdisable::time);
  reg.Method("Delay", &handdisable::Delay);
}

void handdisable::Start() {
  if (PlayerPrefs::GetInt(ModeLevelsUnlockedKey(0), 0) > kHintedLevels) {
    gameObject().SetActive(false);
    return;
  }
  Invoke("Delay", static_cast<float>(time));
}

void handdisable::Delay() {
  gameObject().SetActive(false);
}

}  // namespace ringroad
