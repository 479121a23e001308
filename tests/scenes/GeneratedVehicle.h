#pragma once

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorSystem.h"
#include "platform/content/SceneCompiler.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/EventSystem.h"
#include "support/SourceContent.h"

namespace ringroad {

constexpr float kFrame = 1.0f / 60;

// A flat world with the game's systems, where vehicles are generated as scene files make them.
class GeneratedVehicle : public ::testing::Test {
 protected:
  GeneratedVehicle() {
    engine.AddSystem(&input);
    engine.AddSystem(&events);
    engine.AddSystem(&physics);
    engine.AddSystem(&animators);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetLocalPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
  }

  // A generator request: a vehicle's name or {"name": ..., "detachableParts": N}.
  GameObject* Generate(const nlohmann::json& request) {
    const nlohmann::json file = {
        {"name", "Vehicle"}, {"tag", "Player"}, {"generate", {{"vehicle", request}}}};
    const auto recipe = CompileSceneFile(file, "test vehicle", true, SourceContent().library());
    engine.BeginConstruction();
    GameObject* root = recipe->Build().front();
    engine.EndConstruction();
    return root;
  }

  Engine engine;
  InputSystem input;
  EventSystem events;
  PhysicsWorld physics;
  AnimatorSystem animators;
};

}  // namespace ringroad
