/*
 * Small null-tolerant helpers for sounds, particle effects, health bars and scene-set lists, so
 * that callers can pass references the scene left empty.
 */
#include "course/CourseEffects.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace ringroad {

void PlaySound(const Ref<GameObject>& object) {
  if (!object) return;
  if (auto* source = object->GetComponent<AudioSource>()) source->Play();
}

void PlayEffect(const Ref<GameObject>& object) {
  if (!object) return;
  // Activated first, so the particles start on an object that is already showing.
  object->SetActive(true);
  if (auto* particles = object->GetComponent<ParticleSystem>()) particles->Play();
}

Image* BarImage(const Ref<GameObject>& bar) {
  return bar ? bar->GetComponent<Image>() : nullptr;
}

void Drain(Image* bar, float amount) {
  if (bar) bar->SetFillAmount(bar->fillAmount() - amount);
}

const Ref<GameObject>& EntryOf(const std::vector<Ref<GameObject>>& list, std::size_t index) {
  // Static because the function returns a reference; a local would dangle. With three entries,
  // index 3 yields this one.
  static const Ref<GameObject> kNone;
  return index < list.size() ? list[index] : kNone;
}

}  // namespace ringroad
