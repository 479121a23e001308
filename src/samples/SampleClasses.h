#pragma once

namespace ringroad {

// Makes the behaviours of the demo lap, the showcase and the test course reachable by name.
void RegisterSampleClasses();

}  // namespace ringroad
