#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "platform/ads_sdk/AdsSystem.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameContent.h"

namespace ringroad {

// Everything a run of the game needs, window or not: the progress store, the engine with its
// systems, the registered classes and the scenes. The first scene loads on the first frame.
class GameSession {
 public:
  // Throws PrefsError when the data folder cannot hold the store.
  GameSession(const CommandLine& options, const std::filesystem::path& dataFolder,
              GameContent& content);
  ~GameSession();

  Engine& engine() { return *engine_; }
  // Closes the scenes, whose last writes go to the store, and saves; false (and a log line) when
  // some progress could not reach the disk. The destructor ends a session not ended yet.
  bool End();

  // One frame of the game or, while a full-screen ad covers it, a moment in the background: the
  // game hears it leave and come back (OnApplicationPause) and runs no frames meanwhile.
  void Frame(float realSeconds);
  bool inBackground() const { return inBackground_; }
  // Told when the game goes into the background for an ad and when it returns.
  void OnBackground(std::function<void(bool away)> listener) { backgroundListener_ = listener; }

 private:
  static void StoreLevelChoice(const CommandLine& options);
  static void StartAdNetworks(const CommandLine& options, const AdsConfig& config);

  std::unique_ptr<Engine> engine_;
  InputSystem input_;
  AdsSystem ads_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<PhysicsWorld> physics_;
  AnimatorSystem animators_;
  bool inBackground_ = false;
  std::function<void(bool)> backgroundListener_;
  bool ended_ = false;
};

}  // namespace ringroad
