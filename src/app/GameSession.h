#pragma once

#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace ringroad {

// Everything a run of the game needs, window or not: the progress store, the engine with its
// systems, the registered classes and the scenes. Scene 0 loads on the first frame.
class GameSession {
 public:
  // Throws PrefsError when the data folder cannot hold the store.
  GameSession(const CommandLine& options, const std::filesystem::path& dataFolder);
  ~GameSession();

  Engine& engine() { return *engine_; }

 private:
  std::unique_ptr<Engine> engine_;
  InputSystem input_;
};

}  // namespace ringroad
