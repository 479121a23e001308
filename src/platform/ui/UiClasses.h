#pragma once

namespace ringroad {

// Makes the UI classes reachable by name in scripts and scene files.
void RegisterUiClasses();

}  // namespace ringroad
