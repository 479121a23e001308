/*
 * Hands the shared class registry the two animation component types, with one Ensure call for
 * each.
 */
#include "platform/anim/AnimClasses.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace ringroad {

void RegisterAnimClasses() {
  ClassRegistry& registry = ClassRegistry::Instance();
  registry.Ensure<Animation>();
  registry.Ensure<Animator>();
}

}  // namespace ringroad
