/*
 * Plays two curves over the object's scale and alpha. Update() adds game time to the elapsed
 * seconds, progress() turns those into 0 to 1, and ShowFrame() applies the curves at that point.
 * Each frame multiplies the rest pose, captured at the first start, and not the values left by the
 * last frame, so the effect does not build up.
 */
#include "platform/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ringroad {

void Animation::Reflect(ClassBuilder<Animation>& reg) {
  reg.Field("length", &Animation::length);
  reg.Field("scaleCurve", &Animation::scaleCurve);
  reg.Field("alphaCurve", &Animation::alphaCurve);
  reg.Property("interpolation", &Animation::interpolation, &Animation::SetInterpolation);
  reg.Field("playOnEnable", &Animation::playOnEnable);
  reg.Field("loop", &Animation::loop);
  reg.Field("deactivateOnEnd", &Animation::deactivateOnEnd);
  reg.Property("progress", &Animation::progress);
  reg.Method("Play", &Animation::Play);
  reg.Method("Restart", &Animation::Restart);
  reg.Method("Stop", &Animation::Stop);
  reg.Method("isPlaying", &Animation::isPlaying);
}

void Animation::Play() {
  if (!playing_) Restart();
}

void Animation::Restart() {
  // Has to come before ShowFrame(), which multiplies these values and then overwrites the live
  // ones.
  CaptureRestPose();
  playing_ = true;
  elapsed_ = 0;
  ShowFrame();
}

void Animation::Stop() {
  playing_ = false;
}

float Animation::progress() const {
  // shownLength() is at least kMinLength, so this never divides by zero.
  return std::clamp(elapsed_ / shownLength(), 0.0f, 1.0f);
}

void Animation::SetInterpolation(CurveInterpolation interpolation) {
  scaleCurve.interpolation = interpolation;
  alphaCurve.interpolation = interpolation;
}

void Animation::OnEnable() {
  if (playOnEnable) Restart();
}

void Animation::Update() {
  if (!playing_) return;
  const float span = shownLength();
  elapsed_ += Time::deltaTime;
  if (elapsed_ >= span) {
    if (loop) {
      // Carries the overshoot into the next round: with a length of 1, 1.25 goes on from 0.25. A
      // step several lengths long also lands within the span.
      elapsed_ = std::fmod(elapsed_, span);
    } else {
      // Set to exactly the span, so the last frame shown is the curves' end even when the step
      // overshot.
      elapsed_ = span;
      playing_ = false;
    }
  }
  ShowFrame();
  // Comes after ShowFrame(), so the object already has its final pose when it is hidden.
  if (!playing_ && deactivateOnEnd) gameObject().SetActive(false);
}

float Animation::shownLength() const {
  // Tested first because clamp passes NaN through, its comparisons with NaN being false.
  return std::isnan(length) ? kMinLength : std::clamp(length, kMinLength, kMaxLength);
}

// Later plays start from the same pose, so a restart mid-pulse does not pulse what it pulsed.
void Animation::CaptureRestPose() {
  if (restCaptured_) return;
  restCaptured_ = true;
  restScale_ = transform().localScale();
  if (const Image* image = GetComponent<Image>()) restImageAlpha_ = image->color.a;
  if (const Text* text = GetComponent<Text>()) restTextAlpha_ = text->color.a;
}

void Animation::ShowFrame() {
  const float at = progress();
  // A rest scale of 2 with a curve value of 1.5 gives 3, whatever the frame before showed.
  if (!scaleCurve.empty()) transform().SetLocalScale(restScale_ * scaleCurve.Evaluate(at));
  if (alphaCurve.empty()) return;
  // Kept to 0 to 1, so the curve can fade below the rest alpha but not exceed it: 0.8 at rest and
  // 0.5 here give 0.4.
  const float alpha = std::clamp(alphaCurve.Evaluate(at), 0.0f, 1.0f);
  if (Image* image = GetComponent<Image>()) image->color.a = restImageAlpha_ * alpha;
  if (Text* text = GetComponent<Text>()) text->color.a = restTextAlpha_ * alpha;
}

}  // namespace ringroad
