/*
 * Enters the UI component classes in the shared ClassRegistry, one Ensure call for each class. It
 * has to run before a script or scene file names one of them, and a new UI component needs its own
 * line here to be found by name. EventSystem is an engine system, not a component, so it has none.
 */
#include "platform/ui/UiClasses.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/LoadingPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TimedCalls.h"
#include "platform/ui/VectorShape.h"
#include "platform/ui/WaitBar.h"

namespace ringroad {

void RegisterUiClasses() {
  ClassRegistry& registry = ClassRegistry::Instance();
  registry.Ensure<Button>();
  registry.Ensure<Canvas>();
  registry.Ensure<Image>();
  registry.Ensure<LoadingBar>();
  registry.Ensure<LoadingPanel>();
  registry.Ensure<TimedCalls>();
  registry.Ensure<RectTransform>();
  registry.Ensure<Text>();
  registry.Ensure<VectorShape>();
  registry.Ensure<WaitBar>();
}

}  // namespace ringroad
