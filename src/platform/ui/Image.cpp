/*
 * Registers an image's fields by name, with the fill amount going through its setter so that
 * writes by name are clamped too.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace ringroad {

void Image::Reflect(ClassBuilder<Image>& reg) {
  reg.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
  reg.Field("color", &Image::color);
  reg.Field("fillMethod", &Image::fillMethod);
  reg.Field("cornerRadius", &Image::cornerRadius);
  reg.Field("sprite", &Image::sprite);
  reg.Field("raycastTarget", &Image::raycastTarget);
}

void Image::SetFillAmount(float amount) {
  // Tested first because std::clamp would hand a NaN straight back.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace ringroad
