#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoadingPanel.h"
#include "platform/ui/Text.h"

namespace ringroad {

// Turns its object about an axis, like the course's rings.
class ShowcaseSpinner : public Component {
  RINGROAD_CLASS(ShowcaseSpinner)

  static void Reflect(ClassBuilder<ShowcaseSpinner>& reg);

  Vector3 axis{0.0f, 1.0f, 0.0f};
  float degreesPerSecond = 90;

  void Update() override;
};

// What the showcase's panel does: its fill breathes, its buttons switch the lamp and fire sparks.
class ShowcaseController : public Component {
  RINGROAD_CLASS(ShowcaseController)

  Ref<Image> fill;
  Ref<Text> status;
  Ref<Light> lamp;
  Ref<ParticleSystem> sparks;
  Ref<AudioSource> sounds;
  Ref<LoadingPanel> loading;
  Prefab loadingPanel;  // made once and kept across loads when no panel exists yet
  int clicks = 0;

  void Awake() override;
  void Update() override;
  void ToggleLamp();
  void Burst();
  void Click();
  // Builds the showcase afresh through an asynchronous load, with the loading panel showing.
  void Reload();
  static void Reflect(ClassBuilder<ShowcaseController>& reg);
};

}  // namespace ringroad
