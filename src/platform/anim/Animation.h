#pragma once

#include <glm/vec3.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"

namespace ringroad {

// A short pulse of its object's scale and see-through-ness on the game clock, such as a number
// that pops: both curves run from time 0 at the start to 1 at the end of `length` seconds. The
// scale curve multiplies the object's local scale, the alpha curve the alpha of the Image and
// Text on the object, each as they were when it first played; an empty curve leaves its part be.
class Animation : public Component {
  RINGROAD_CLASS(Animation)

  static void Reflect(ClassBuilder<Animation>& reg);

  // Shorter or longer lengths are brought into this range where read.
  static constexpr float kMinLength = 0.001f;
  static constexpr float kMaxLength = 3600;

  float length = 1;
  AnimationCurve scaleCurve;
  AnimationCurve alphaCurve;
  bool playOnEnable = true;
  bool loop = false;
  bool deactivateOnEnd = false;  // a pop that hides its object once played, to be shown again

  // From the first frame, unless it is already playing.
  void Play();
  // Back to the first frame and on from there.
  void Restart();
  // Holds the frame it has reached.
  void Stop();
  bool isPlaying() const { return playing_; }
  // How far it has played, 0 to 1.
  float progress() const;

  CurveInterpolation interpolation() const { return scaleCurve.interpolation; }
  // For both curves.
  void SetInterpolation(CurveInterpolation interpolation);

  void OnEnable() override;
  void Update() override;

 private:
  float shownLength() const;
  void CaptureRestPose();
  void ShowFrame();

  bool playing_ = false;
  float elapsed_ = 0;
  bool restCaptured_ = false;
  glm::vec3 restScale_{1.0f};
  float restImageAlpha_ = 1;
  float restTextAlpha_ = 1;
};

}  // namespace ringroad
