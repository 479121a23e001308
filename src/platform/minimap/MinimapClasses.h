#pragma once

namespace ringroad {

// Makes the minimap reachable by name in scripts and scene files.
void RegisterMinimapClasses();

}  // namespace ringroad
