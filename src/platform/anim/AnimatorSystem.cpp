/*
 * Runs the inverse-kinematics pass for one enabled animator after another: the components on its
 * object set goals in OnAnimatorIK, then SolveIK applies them within the same pass.
 */
#include "platform/anim/AnimatorSystem.h"

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"

namespace ringroad {

void AnimatorSystem::InverseKinematics() {
  // A callback may disable or destroy animators, so the pass walks references taken up front.
  const std::vector<Animator*>& enabled = EnabledList<Animator>::Items();
  const std::vector<Ref<Animator>> animators(enabled.begin(), enabled.end());
  for (const Ref<Animator>& ref : animators) {
    Animator* animator = ref.Get();
    if (!animator || !animator->isActiveAndEnabled()) continue;
    // A second snapshot, since a callback may add or remove components of this object during the
    // loop.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : animator->gameObject().components()) {
      listeners.emplace_back(component.get());
    }
    for (const Ref<Component>& listener : listeners) {
      if (Component* component = listener.Get(); component && component->isActiveAndEnabled())
        component->OnAnimatorIK(0);
    }
    // The reference is asked first because a listener may have destroyed the animator, leaving the
    // raw pointer dangling.
    if (ref.alive() && animator->isActiveAndEnabled()) animator->SolveIK();
  }
}

}  // namespace ringroad
