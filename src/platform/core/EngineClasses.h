#pragma once

namespace ringroad {

// Makes the engine's own settings reachable by name: Time and Application.
void RegisterEngineClasses();

}  // namespace ringroad
