#include "scenes/VehicleGenerator.h"

#include "platform/content/ContentLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleCatalog.h"

namespace ringroad {

void AddVehicleGenerator(ContentLibrary& library, const VehicleCatalog& catalog) {
  NodeGenerator generator;
  generator.check = [&catalog](const nlohmann::json& name) -> std::string {
    if (name.is_string() && catalog.Find(name.get<std::string>())) return {};
    std::string names;
    for (const VehicleDefinition& vehicle : catalog.vehicles) {
      names += (names.empty() ? "" : ", ") + vehicle.name;
    }
    return "expected a vehicle of the catalogue: one of " + names;
  };
  generator.prepare = [&catalog](const nlohmann::json& name) {
    const VehicleDefinition* definition = catalog.Find(name.get<std::string>());
    return [definition](GameObject& root) {
      const VehicleTuning& tuning = definition->tuning;
      root.transform().localPosition.y += tuning.wheelRadius + tuning.centreOfMassHeight;
      const BuiltVehicle built = BuildVehicle(root, *definition);
      built.body->SetTag(root.tag());
      built.front->SetTag(root.tag() + "F");
    };
  };
  generator.adds = {"Rigidbody", "VehicleController", "AudioSource"};
  library.AddGenerator("vehicle", std::move(generator));
}

}  // namespace ringroad
