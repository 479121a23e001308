#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"

namespace ringroad {

// Writes down every contact callback its object hears.
class ContactLog : public Component {
  RINGROAD_CLASS(ContactLog)

 public:
  std::vector<std::string> triggers;  // the other collider's object, by name
  std::vector<Collision> collisions;
  std::vector<float> jointBreaks;

  void OnTriggerEnter(Collider& other) override { triggers.push_back(other.gameObject().name()); }
  void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
  void OnJointBreak(float force) override { jointBreaks.push_back(force); }
};

inline GameObject* Object(const std::string& name, const Vector3& position,
                          GameObject* parent = nullptr) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform().SetLocalPosition(position);
  return object;
}

inline BoxCollider* AddBox(GameObject* object, const Vector3& size, bool trigger = false) {
  auto* box = object->AddComponent<BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

// A body that floats unless pushed.
inline Rigidbody* AddBody(GameObject* object, float mass = 1) {
  auto* body = object->AddComponent<Rigidbody>();
  body->mass = mass;
  body->useGravity = false;
  return body;
}

// A headless world with real Bullet contacts, stepped one fixed step per frame.
class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsScene() { engine.AddSystem(&physics); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(Time::kFixedDeltaTime);
  }

  Engine engine;
  PhysicsWorld physics;
};

}  // namespace ringroad
