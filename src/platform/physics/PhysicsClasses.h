#pragma once

namespace ringroad {

// Makes the physics classes reachable by name in scripts and scene files.
void RegisterPhysicsClasses();

}  // namespace ringroad
