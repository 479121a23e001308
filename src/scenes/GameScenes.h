#pragma once

namespace ringroad {

// Every class that scripts, scene files, bindings and delayed calls reach by name, each
// registered by its own folder, before any content is read.
void RegisterGameClasses();

}  // namespace ringroad
