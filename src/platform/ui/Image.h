#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace ringroad {

// How much of an image a fill amount below 1 leaves visible.
enum class FillMethod { None, Horizontal, Radial360 };
RINGROAD_ENUM_NAMES(FillMethod, "None", "Horizontal", "Radial360")

// A coloured picture filling its object's rect, optionally only in part (bars, timers).
class Image : public Component {
  RINGROAD_CLASS(Image)

  static void Reflect(ClassBuilder<Image>& reg);

  glm::vec4 color{1.0f};
  std::string sprite;  // the picture's name; empty draws plain colour
  FillMethod fillMethod = FillMethod::None;
  float cornerRadius = 0;     // canvas pixels; half the smaller side or more makes a pill or disc
  bool raycastTarget = true;  // whether it takes the pointer, hiding what lies below

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; not a number counts as empty.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

}  // namespace ringroad
