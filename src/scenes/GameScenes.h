#pragma once

namespace ringroad {

// Every class that scripts, bindings and delayed calls reach by name, declared before any scene.
void RegisterGameClasses();
// The scenes in build order.
void RegisterGameScenes();

}  // namespace ringroad
