#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Ref.h"

namespace ringroad {

class GameObject;
class Image;

// The sound on an object, played from the start; an object without one stays silent.
void PlaySound(const Ref<GameObject>& object);
// Shows an effect object and starts its particles; an object with none is only shown.
void PlayEffect(const Ref<GameObject>& object);
// The health bar image on a bar object; null when there is none.
Image* BarImage(const Ref<GameObject>& bar);
// Takes health off a bar, which holds it at 0; an absent bar takes nothing.
void Drain(Image* bar, float amount);
// Entry `index` of a scene-set list, or an empty reference when the list is short.
const Ref<GameObject>& EntryOf(const std::vector<Ref<GameObject>>& list, std::size_t index);

}  // namespace ringroad
