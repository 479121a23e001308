#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/WorldPose.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace ringroad {

class Collider;
class ConfigurableJoint;
class PlacementWatch;
class Rigidbody;

// The Bullet world behind the scene's physics components. Components join the current world
// when they are enabled and leave it when disabled, so an inactive object takes no part. Each
// fixed step takes up scene changes, steps Bullet once, writes bodies' poses to their
// transforms, and then sends trigger, collision and joint-break callbacks. Steps are
// deterministic: the same scene and inputs give the same run.
class PhysicsWorld final : public EngineSystem {
 public:
  // Becomes the current world and takes in the physics components already enabled.
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld* Current();

  void FixedStep(float dt) override;
  // Takes up every scene change made since the last step; each step calls it first.
  void Sync();
  // What queries between steps need: bodies and colliders that game code moved, or everything
  // once something joined or left the world. Changed sizes and settings wait for the step, so a
  // ray costs no walk over every shape.
  void SyncMoved();

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity);

  // For layers built on Bullet, such as raycast vehicles.
  btDiscreteDynamicsWorld& dynamicsWorld() { return *world_; }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class ConfigurableJoint;

  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(ConfigurableJoint& joint);
  void Remove(ConfigurableJoint& joint);
  // Puts a body's settings and colliders into Bullet now.
  void Refresh(Rigidbody& body);

  // Gives a collider its shape and its place: in the nearest body's compound, or on its own.
  void Place(Collider& collider);
  void Unplace(Collider& collider);
  Rigidbody* OwnerOf(const Collider& collider) const;
  void SyncPose(Rigidbody& body);
  void SyncPose(Collider& collider);
  // Whether a pose may differ from what Bullet was last given: something joined or left, a watched
  // transform moved since every pose was last looked at, or a pose cannot be trusted to compare.
  bool MovedSinceLastLook() const;
  // PlacementWatch::Moves() but for the bodies' moves WriteBack made, whose riders it keeps.
  std::uint64_t OthersMoves() const;
  // The bodies and colliders watched at or below the bodies WriteBack moved, each once, in the
  // order of bodies_ and colliders_.
  struct Riders {
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
  };
  Riders TakeRiders();
  void AddRiders(const Transform& transform, Riders& riders) const;
  // Keeps the pose a body was last put at or read from, and when it needs working out again.
  void NoteWritten(Rigidbody& body, const Pose& pose);
  void NoteTrusted(PlacementWatch& watch, const Transform& transform, bool trusted);
  void WriteBack();
  std::vector<std::pair<Ref<ConfigurableJoint>, float>> BreakJoints();

  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<ConfigurableJoint*> joints_;
  ContactTracker contacts_;
  bool joinedOrLeft_ = true;         // a body or collider came or went since the last Sync
  std::uint64_t movesLookedAt_ = 0;  // OthersMoves() when every pose was last looked at
  std::uint64_t ownMoves_ = 0;       // moves WriteBack made, looked at through ridden_ instead
  std::vector<Rigidbody*> ridden_;   // moved by WriteBack with watched riders, since the last look
  bool untrustedPose_ = false;       // a pose noted since then will not compare equal again
  // The bodies, and the colliders with objects of their own, by transform, to find riders by.
  std::unordered_multimap<const Transform*, Rigidbody*> bodiesAt_;
  std::unordered_multimap<const Transform*, Collider*> objectsAt_;
};

}  // namespace ringroad
