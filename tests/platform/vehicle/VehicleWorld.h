#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/EventSystem.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleCatalog.h"

namespace ringroad {

// The game's own vehicles, as the content file gives them.
inline const VehicleCatalog& ContentVehicles() {
  static const VehicleCatalogResult loaded =
      LoadVehicleCatalog(std::string(RINGROAD_CONTENT_DIR) + "/vehicles.json");
  EXPECT_TRUE(loaded.ok()) << loaded.error;
  return loaded.catalog;
}

inline const VehicleDefinition& ContentVehicle(const std::string& name) {
  const VehicleDefinition* found = ContentVehicles().Find(name);
  EXPECT_NE(found, nullptr) << name;
  static const VehicleDefinition fallback;
  return found ? *found : fallback;
}

// A headless world with real Bullet on a wide flat ground whose top is at y = 0, run at 60
// frames a second as the game runs.
class VehicleWorld : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60;

  VehicleWorld() {
    Input::Reset();
    engine.AddSystem(&input);
    engine.AddSystem(&events);
    engine.AddSystem(&physics);
    Ground(2000);
  }

  // Triangles, as level grounds are: Bullet's rays lose precision on very large boxes.
  void Ground(float size) {
    constexpr int kCells = 10;
    auto* ground = GameObject::Create("Ground")->AddComponent<MeshCollider>();
    const float cell = size / kCells;
    for (int z = 0; z <= kCells; ++z) {
      for (int x = 0; x <= kCells; ++x) {
        ground->vertices.emplace_back(x * cell - size / 2, 0, z * cell - size / 2);
      }
    }
    for (int z = 0; z < kCells; ++z) {
      for (int x = 0; x < kCells; ++x) {
        const int corner = z * (kCells + 1) + x;
        const int above = corner + kCells + 1;
        for (int index : {corner, above, corner + 1, corner + 1, above, above + 1}) {
          ground->triangles.push_back(index);
        }
      }
    }
  }
  ~VehicleWorld() override { Input::Reset(); }

  GameObject* Wall(const std::string& name, const Vector3& position, const Vector3& size) {
    GameObject* wall = GameObject::Create(name);
    wall->transform().SetLocalPosition(position);
    wall->AddComponent<BoxCollider>()->size = size;
    return wall;
  }

  // A vehicle of the content standing on the ground at `position`, facing `yawDegrees`.
  VehicleController* Vehicle(const std::string& name, const Vector3& position,
                             float yawDegrees = 0) {
    GameObject* root = GameObject::Create(name);
    const VehicleDefinition& definition = ContentVehicle(name);
    const VehicleTuning& t = definition.tuning;
    const float standing = t.wheelRadius + t.centreOfMassHeight;
    root->transform().SetLocalPosition(position + Vector3(0, standing, 0));
    root->transform().SetLocalRotation(EulerDegrees({0, yawDegrees, 0}));
    return BuildVehicle(*root, definition).controller;
  }

  void Run(float seconds) {
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) {
      engine.Frame(kFrame);
    }
  }

  // Runs frames until `done` holds or `seconds` pass; the simulated seconds it took, or -1.
  template <class Done>
  float RunUntil(float seconds, Done done) {
    for (int frame = 1; frame * kFrame <= seconds + 1e-4f; ++frame) {
      engine.Frame(kFrame);
      if (done()) return frame * kFrame;
    }
    return -1;
  }

  Engine engine;
  InputSystem input;
  EventSystem events;
  PhysicsWorld physics;
};

// Degrees between a vehicle's up and the world's.
inline float TiltDegrees(const VehicleController& vehicle) {
  return glm::degrees(std::acos(std::clamp(vehicle.transform().up().y, -1.0f, 1.0f)));
}

}  // namespace ringroad
