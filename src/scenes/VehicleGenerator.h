#pragma once

namespace ringroad {

class ContentLibrary;
struct VehicleCatalog;

// Lets scene files make drivable vehicles from the catalogue: {"generate": {"vehicle": "Sparrow"}}
// on an object standing where the wheels touch the ground. The object's tag goes on the body's
// collider and the tag with "F" on the nose's ("Player", "PlayerF"). A two-wheeler gets the
// rider of prefabs/rider.json, seated and holding on.
void AddVehicleGenerator(ContentLibrary& library, const VehicleCatalog& catalog);

}  // namespace ringroad
