#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace ringroad {

class DemoCollector;

// Counts the demo lap in, then hands the run to the collector.
class DemoStartLights : public Component {
  RINGROAD_CLASS(DemoStartLights)

  Ref<Text> countText;
  Ref<DemoCollector> collector;
  float stepSeconds = 1;

  void Start() override;
  static void Reflect(ClassBuilder<DemoStartLights>& reg);

 private:
  Sequence CountDown();
};

}  // namespace ringroad
