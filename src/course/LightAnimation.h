#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Light.h"

namespace ringroad {

// Plays a curve on the intensity of the light on its object once, then holds it, loops it from
// the default intensity, or puts the light out.
class LightAnimation : public Component {
  RINGROAD_CLASS(LightAnimation)

 public:
  static void Reflect(ClassBuilder<LightAnimation>& reg);

  AnimationCurve lightIntenseCurve;
  float m_DefaultIntensity = 0;
  bool disableOnAnimEnd = false;
  bool m_LoopAnimation = false;
  float lightIntenseAnimTime = 0;

  void Start() override;
  void Update() override;

 private:
  Ref<Light> light_;
};

}  // namespace ringroad
