/*
 * Registers the sample behaviours and lists the sample scenes by name.
 */
#include "samples/SampleClasses.h"

#include "platform/core/GameObject.h"
#include "samples/DemoCollector.h"
#include "samples/DemoStartLights.h"
#include "samples/OpponentSpawner.h"
#include "samples/ShowcaseBehaviours.h"

namespace ringroad {

void RegisterSampleClasses() {
  ClassRegistry& registry = ClassRegistry::Instance();
  // A new sample behaviour needs its own line here.
  registry.Ensure<DemoCollector>();
  registry.Ensure<DemoStartLights>();
  registry.Ensure<OpponentSpawner>();
  registry.Ensure<ShowcaseController>();
  registry.Ensure<ShowcaseSpinner>();
}

const std::vector<std::string>& SampleSceneFiles() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<std::string> files{"demo", "showcase", "test-course"};
  return files;
}

}  // namespace ringroad
