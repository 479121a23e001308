#pragma once

namespace ringroad {

class GameObject;
struct VehicleDefinition;

// The most panels a vehicle can carry on joints.
inline constexpr int kMostDetachableParts = 6;

// Panels that hang on a built vehicle by joints and fall off under hard knocks: the rear bumper,
// the hood (a two-wheeler's fairing), the doors, the spoiler and the front bumper, the first
// `count` of them, sized to the body and tagged as the vehicle is.
void AddDetachableParts(GameObject& vehicle, const VehicleDefinition& definition, int count);

}  // namespace ringroad
