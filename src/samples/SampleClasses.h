#pragma once

#include <string>
#include <vector>

namespace ringroad {

// Makes the behaviours of the demo lap, the showcase and the test course reachable by name.
void RegisterSampleClasses();

// The engine's sample scenes, which the program adds after the game's own build list.
const std::vector<std::string>& SampleSceneFiles();

}  // namespace ringroad
