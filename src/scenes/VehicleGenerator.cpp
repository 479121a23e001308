#include "scenes/VehicleGenerator.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleCatalog.h"

namespace ringroad {
namespace {

constexpr const char* kRiderPrefab = "rider";
constexpr const char* kHandlebar = "Handlebar";
constexpr const char* kFootpegs = "Footpegs";

// The rider template, checked for the parts the vehicle carries, so a fault shows when the
// content is read rather than when a two-wheeler is built.
std::shared_ptr<const SceneTemplate> RiderTemplate(ContentLibrary& library) {
  std::shared_ptr<const SceneTemplate> rider = library.Prefab(kRiderPrefab);
  for (const char* part : {kHandlebar, kFootpegs}) {
    const bool found = std::any_of(
        rider->nodes.begin(), rider->nodes.end(),
        [part](const NodeTemplate& node) { return node.parent == 0 && node.name == part; });
    if (!found) {
      throw ContentError(
          rider->source, "/children",
          std::string("expected a child named ") + part + " for the two-wheelers to carry");
    }
  }
  return rider;
}

// The rider goes on the seat; the handlebar and footpegs it holds on to move onto the vehicle.
void SeatRider(GameObject& vehicle, GameObject& rider, const VehicleDefinition& definition) {
  const RiderMounts mounts = RiderMountsOf(definition);
  rider.transform().localPosition = mounts.seat;
  const std::pair<const char*, Vector3> parts[] = {{kHandlebar, mounts.handlebar},
                                                   {kFootpegs, mounts.footpegs}};
  for (const auto& [name, position] : parts) {
    Transform* part = rider.transform().Find(name);
    part->SetParent(&vehicle.transform(), false);
    part->localPosition = position;
  }
}

}  // namespace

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
  generator.prepare = [&library, &catalog](const nlohmann::json& name) {
    const VehicleDefinition* definition = catalog.Find(name.get<std::string>());
    std::shared_ptr<const SceneTemplate> rider;
    if (definition->tuning.twoWheeled) rider = RiderTemplate(library);
    return [definition, rider](GameObject& root) {
      const VehicleTuning& tuning = definition->tuning;
      root.transform().localPosition.y += tuning.wheelRadius + tuning.centreOfMassHeight;
      const BuiltVehicle built = BuildVehicle(root, *definition);
      built.body->SetTag(root.tag());
      built.front->SetTag(root.tag() + "F");
      if (rider) SeatRider(root, *rider->Build(&root).front(), *definition);
    };
  };
  generator.adds = {"Rigidbody", "VehicleController", "AudioSource"};
  library.AddGenerator("vehicle", std::move(generator));
}

}  // namespace ringroad
