/*
 * Turns a "vehicle" request in a scene file into a drivable vehicle, in three stages. The check
 * answers with an empty string or the fault's wording; prepare looks up the definition and, for a
 * two-wheeler, the rider template; the function it returns builds the vehicle on a given root
 * object. The generator holds references to the library and the catalogue, so both must outlive
 * it, and prepare counts on a request that the check has accepted.
 */
#include "scenes/VehicleGenerator.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "scenes/VehicleParts.h"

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
    // Only direct children of the root node, index 0, count; a handlebar nested deeper is reported
    // as missing.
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
  rider.transform().SetLocalPosition(mounts.seat);
  const std::pair<const char*, Vector3> parts[] = {{kHandlebar, mounts.handlebar},
                                                   {kFootpegs, mounts.footpegs}};
  for (const auto& [name, position] : parts) {
    Transform* part = rider.transform().Find(name);
    // The part is reparented before it is placed, because its mount position is in the vehicle's
    // space, not the rider's.
    part->SetParent(&vehicle.transform(), false);
    part->SetLocalPosition(position);
  }
}

constexpr const char* kPartsKey = "detachableParts";

// A request names a vehicle, or is {"name": "Sparrow", "detachableParts": 4}.
std::string CheckRequest(const nlohmann::json& request) {
  if (request.is_string()) return {};
  if (!request.is_object() || !request.contains("name") || !request["name"].is_string()) {
    return "expected a vehicle's name, or {\"name\": NAME, \"detachableParts\": 0 to " +
           std::to_string(kMostDetachableParts) + "}";
  }
  for (auto it = request.begin(); it != request.end(); ++it) {
    if (it.key() != "name" && it.key() != kPartsKey) return "unknown key " + it.key();
  }
  // The type is tested before the range, so 2.5 or "4" is refused without being compared. 0 and 6
  // pass, 7 does not.
  if (auto parts = request.find(kPartsKey);
      parts != request.end() &&
      (!parts->is_number_integer() || *parts < 0 || *parts > kMostDetachableParts)) {
    return std::string(kPartsKey) + " is a whole number from 0 to " +
           std::to_string(kMostDetachableParts);
  }
  return {};
}

std::string NameOf(const nlohmann::json& request) {
  // Needs a request that passed CheckRequest: the const [] of the JSON library must not be given a
  // missing key.
  return request.is_string() ? request.get<std::string>() : request["name"].get<std::string>();
}

}  // namespace

void AddVehicleGenerator(ContentLibrary& library, const VehicleCatalog& catalog) {
  NodeGenerator generator;
  generator.check = [&catalog](const nlohmann::json& request) -> std::string {
    if (std::string fault = CheckRequest(request); !fault.empty()) return fault;
    if (catalog.Find(NameOf(request))) return {};
    std::string names;
    for (const VehicleDefinition& vehicle : catalog.vehicles) {
      names += (names.empty() ? "" : ", ") + vehicle.name;
    }
    return "expected a vehicle of the catalogue: one of " + names;
  };
  generator.prepare = [&library, &catalog](const nlohmann::json& request) {
    const VehicleDefinition* definition = catalog.Find(NameOf(request));
    const int parts = request.is_object() ? request.value(kPartsKey, 0) : 0;
    std::shared_ptr<const SceneTemplate> rider;
    if (definition->tuning.twoWheeled) rider = RiderTemplate(library);
    // The function keeps its own share of the rider template, but only a pointer into the
    // catalogue, whose vehicle list must therefore stay unchanged.
    return [definition, rider, parts](GameObject& root) {
      const VehicleTuning& tuning = definition->tuning;
      Vector3 raised = root.transform().localPosition();
      // The object stands at ground level, while the built vehicle's origin is higher: a wheel
      // radius of 0.3 and a centre of mass height of 0.25 lift it by 0.55.
      raised.y += tuning.wheelRadius + tuning.centreOfMassHeight;
      root.transform().SetLocalPosition(raised);
      const BuiltVehicle built = BuildVehicle(root, *definition);
      built.body->SetTag(root.tag());
      built.front->SetTag(root.tag() + "F");
      if (rider) SeatRider(root, *rider->Build(&root).front(), *definition);
      // Comes after BuildVehicle, since the panels' joints connect to the Rigidbody found on the
      // root.
      AddDetachableParts(root, *definition, parts);
    };
  };
  generator.adds = {"Rigidbody", "VehicleController", "AudioSource"};
  library.AddGenerator("vehicle", std::move(generator));
}

}  // namespace ringroad
