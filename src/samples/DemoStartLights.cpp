/*
 * Shows the countdown as a sequence that waits between steps, then enables the collector, whose
 * own timer takes over. With steps of 1 second, GO comes after 3 seconds.
 */
#include "samples/DemoStartLights.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "samples/DemoCollector.h"

namespace ringroad {

void DemoStartLights::Reflect(ClassBuilder<DemoStartLights>& reg) {
  reg.Field("countText", &DemoStartLights::countText);
  reg.Field("collector", &DemoStartLights::collector);
  reg.Field("stepSeconds", &DemoStartLights::stepSeconds);
}

void DemoStartLights::Start() {
  StartSequence(CountDown());
}

Sequence DemoStartLights::CountDown() {
  for (const char* step : {"3", "2", "1"}) {
    countText->text = step;
    Log::Info(std::string("demo: ") + step);
    co_await Seconds(stepSeconds);
  }
  countText->text = "GO";
  Log::Info("demo: GO");
  collector->SetEnabled(true);
  // GO stays up for one more step while the collector is already at work.
  co_await Seconds(stepSeconds);
  countText->gameObject().SetActive(false);
}

}  // namespace ringroad
