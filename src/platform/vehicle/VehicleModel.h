#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/vehicle/VehicleDefinition.h"

namespace ringroad {

// How a vehicle looks, in its body's frame (the middle of the body box, nose along +Z): the body
// of its style in its livery, and the lamps, which glow and so are drawn apart.
struct VehicleModel {
  std::shared_ptr<Mesh> body;
  std::shared_ptr<Mesh> headLamps;
  std::shared_ptr<Mesh> tailLamps;
};
VehicleModel BuildVehicleModel(const VehicleDefinition& definition);

// A wheel turning about its local X: tyre, rim, hub and spokes, with tread blocks on monster
// trucks; drawn a little out towards `side` (-1 left, 1 right, 0 for a two-wheeler) where the
// body would hide it from behind.
std::shared_ptr<Mesh> BuildWheelModel(const VehicleDefinition& definition, float side);

}  // namespace ringroad
