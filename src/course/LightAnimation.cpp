/*
 * Start looks the light up once; each Update samples the curve at the running time, writes the
 * intensity and only then advances the time. When the time has passed the last key, looping is
 * tried before switching the light off. With neither flag set, the light keeps the last value
 * sampled.
 */
#include "course/LightAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace ringroad {

void LightAnimation::Reflect(ClassBuilder<LightAnimation>& reg) {
  reg.Field("lightIntenseCurve", &LightAnimation::lightIntenseCurve);
  reg.Field("m_DefaultIntensity", &LightAnimation::m_DefaultIntensity);
  reg.Field("disableOnAnimEnd", &LightAnimation::disableOnAnimEnd);
  reg.Field("m_LoopAnimation", &LightAnimation::m_LoopAnimation);
  reg.Field("lightIntenseAnimTime", &LightAnimation::lightIntenseAnimTime);
}

void LightAnimation::Start() {
  light_ = GetComponent<Light>();
  if (!light_) Log::Info("LightAnimation on " + gameObject().name() + " has no Light");
}

void LightAnimation::Update() {
  Light* light = light_.Get();
  if (!light) return;
  // A curve without keys has nothing to play and counts as already played.
  const bool playing =
      !lightIntenseCurve.empty() && lightIntenseAnimTime <= lightIntenseCurve.keys().back().time;
  if (playing) {
    light->intensity = lightIntenseCurve.Evaluate(lightIntenseAnimTime);
    lightIntenseAnimTime += Time::deltaTime;
  } else if (m_LoopAnimation) {
    // Looping wins even with disableOnAnimEnd set. This frame shows the default intensity and the
    // next one samples the curve from 0.
    light->intensity = m_DefaultIntensity;
    lightIntenseAnimTime = 0;
  } else if (disableOnAnimEnd) {
    light->SetEnabled(false);
  }
}

}  // namespace ringroad
