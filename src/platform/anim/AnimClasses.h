#pragma once

namespace ringroad {

// Makes the animation classes reachable by name in scripts and scene files.
void RegisterAnimClasses();

}  // namespace ringroad
