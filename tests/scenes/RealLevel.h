#pragma once

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "support/SourceContent.h"

namespace ringroad {

// The real level scene on real Bullet contacts, set up from what the store holds when it loads,
// with the keyboard and the on-screen controls at work.
class RealLevel {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  RealLevel() {
    PlayerPrefs::Close();
    engine.AddSystem(&input);
    engine.AddSystem(&events);
    engine.AddSystem(&physics);
  }
  ~RealLevel() { PlayerPrefs::Close(); }

  // Loads the level scene and runs it past the banner's hand-over.
  void Load() {
    SourceContent().AddScenesToBuild();
    SceneManager::LoadScene(2);
    RunFor(5);
  }
  void RunFor(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) engine.Frame(kFrame);
  }

  Engine engine;
  InputSystem input;
  EventSystem events;
  PhysicsWorld physics;
};

}  // namespace ringroad
