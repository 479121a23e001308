/*
 * Adds up game time while enabled and shows it as a share of `seconds`, starting over at each
 * OnEnable.
 */
#include "platform/ui/WaitBar.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace ringroad {

void WaitBar::Reflect(ClassBuilder<WaitBar>& reg) {
  reg.Field("seconds", &WaitBar::seconds).Positive(60);
}

void WaitBar::OnEnable() {
  shown_ = 0;
  // Emptied at once, so a bar shown again does not keep its old fill until Update.
  if (Image* image = GetComponent<Image>()) image->SetFillAmount(0);
}

void WaitBar::Update() {
  shown_ += Time::deltaTime;
  if (Image* image = GetComponent<Image>()) image->SetFillAmount(std::min(shown_ / seconds, 1.0f));
}

}  // namespace ringroad
