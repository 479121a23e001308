#pragma once

namespace ringroad {

// Makes the vehicle package's classes and its settings reachable by name.
void RegisterVehicleClasses();

}  // namespace ringroad
