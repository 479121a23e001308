/*
 * Runs the lap as a chain: enabling sets a timer for Collect, and Collect sets the next one while
 * rings remain. With three rings and the default fields, they go at about 0.5, 1 and 1.5 seconds
 * and pay 150 coins.
 */
#include "samples/DemoCollector.h"

#include "platform/core/Log.h"
#include "progress/Coins.h"

namespace ringroad {

void DemoCollector::Reflect(ClassBuilder<DemoCollector>& reg) {
  reg.Field("rings", &DemoCollector::rings);
  reg.Field("collected", &DemoCollector::collected);
  reg.Field("ringReward", &DemoCollector::ringReward);
  reg.Field("pickupSeconds", &DemoCollector::pickupSeconds);
  reg.Method("Collect", &DemoCollector::Collect);
}

void DemoCollector::OnEnable() {
  Invoke("Collect", pickupSeconds);
}

void DemoCollector::Collect() {
  // The count is a field the console may set to anything.
  if (collected < 0 || collected > static_cast<int>(rings.size())) {
    Log::Error("demo: collected is " + std::to_string(collected) + ", not a count of 0 to " +
               std::to_string(rings.size()) + " rings; the lap stops");
    return;
  }
  // Reached with no rings at all, or when enabled again after a finished lap.
  if (collected == static_cast<int>(rings.size())) return;
  // The count doubles as the index of the next ring, so it is raised after this.
  Destroy(rings[collected].Get());
  ++collected;
  const int balance = AddCoins(ringReward);
  Log::Info("demo: ring " + std::to_string(collected) + " collected, balance " +
            std::to_string(balance));
  if (collected < static_cast<int>(rings.size())) {
    Invoke("Collect", pickupSeconds);
  } else {
    Log::Info("demo: lap finished with " + std::to_string(collected) + " rings");
  }
}

}  // namespace ringroad
