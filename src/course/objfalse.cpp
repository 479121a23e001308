/*
 * Sets its object's active state from the saved mode once, at start; an unset mode reads as 0.
 */
#include "course/objfalse.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

void objfalse::Reflect(ClassBuilder<objfalse>&) {}

void objfalse::Start() {
  gameObject().SetActive(PlayerPrefs::GetInt(kMode, 0) == kLevelsMode);
}

}  // namespace ringroad
