/*
 * Copies the load's progress to the Image each frame, once both are there.
 */
#include "platform/ui/LoadingBar.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace ringroad {

void LoadingBar::Update() {
  Image* image = GetComponent<Image>();
  if (operation && image) image->SetFillAmount(operation->progress());
}

}  // namespace ringroad
