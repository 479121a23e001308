/*
 * Keeps a Bullet world in step with the scene's transforms in both directions. Solid colliders
 * under a body go into that body's compound, while the others get collision objects of their own.
 * Before a step or a query, poses that may have changed are pushed to Bullet; after a step, active
 * dynamic bodies are written back to their transforms. Those writes are counted apart from other
 * moves, so the next look can skip poses nobody touched. Colliders are placed before bodies are
 * refreshed, and bodies before joints are connected.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/core/PlacementWatch.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"

namespace ringroad {
namespace {

// The world built last takes this over; its destructor clears it and brings no earlier world back.
PhysicsWorld* current = nullptr;

// Who meets whom, as in engines: static and kinematic things never touch each other, but a
// trigger that moves with a body sees them all.
enum Group : int {
  kDynamic = 1,  // Bullet's default group, which queries use
  kStatic = 2,
  kKinematic = 4,
  kStaticTrigger = 8,
  kBodyTrigger = 16,
};

// Bullet pairs two objects only if each one's mask holds the other's group, so a change to one
// case needs its mirror in the other. kStatic has the mask 1 | 16 = 17, which lacks
// kStaticTrigger's 8, so a wall and a resting trigger never pair.
int MaskOf(int group) {
  switch (group) {
    case kStatic:
      return kDynamic | kBodyTrigger;
    case kKinematic:
      return kDynamic | kStaticTrigger | kBodyTrigger;
    case kStaticTrigger:
      return kDynamic | kKinematic | kBodyTrigger;
    case kBodyTrigger:
      return kDynamic | kStatic | kKinematic | kStaticTrigger | kBodyTrigger;
    default:
      return -1;
  }
}

void AddObject(btDiscreteDynamicsWorld& world, btCollisionObject& object, int group) {
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    world.addRigidBody(body, group, MaskOf(group));
  } else {
    world.addCollisionObject(&object, group, MaskOf(group));
  }
}

// Several items can share one transform, so the entry is picked by its item as well as its key.
// The erased entry's iterator is no longer valid, hence the return straight after.
template <class Item>
void EraseAt(std::unordered_multimap<const Transform*, Item*>& at, const Transform& transform,
             Item* item) {
  const auto [first, end] = at.equal_range(&transform);
  for (auto entry = first; entry != end; ++entry) {
    if (entry->second == item) {
      at.erase(entry);
      return;
    }
  }
}

void RemoveObject(btDiscreteDynamicsWorld& world, btCollisionObject& object) {
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    world.removeRigidBody(body);
  } else {
    world.removeCollisionObject(&object);
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
  world_->setGravity(ToBullet(gravity_));
  current = this;
  if (!Engine::Exists()) return;
  // Bodies first, so that colliders go straight into their compounds.
  std::vector<Component*> live;
  // Components enabled before this world existed are gathered once, then added in three passes
  // over the same list.
  for (const auto& object : Engine::Instance().objects()) {
    for (const auto& component : object->components()) {
      if (component->isActiveAndEnabled()) live.push_back(component.get());
    }
  }
  for (Component* c : live) {
    if (auto* body = dynamic_cast<Rigidbody*>(c)) Add(*body);
  }
  for (Component* c : live) {
    if (auto* collider = dynamic_cast<Collider*>(c)) Add(*collider);
  }
  for (Component* c : live) {
    if (auto* joint = dynamic_cast<ConfigurableJoint*>(c)) Add(*joint);
  }
}

// Colliders leave before bodies, because removing a body places its remaining live colliders
// again. Each Remove takes its item off the list, which ends the loops, and clears the component's
// pointer to this world.
PhysicsWorld::~PhysicsWorld() {
  while (!joints_.empty()) Remove(*joints_.back());
  while (!colliders_.empty()) Remove(*colliders_.back());
  while (!bodies_.empty()) Remove(*bodies_.back());
  // A newer world may have taken over already, and it must stay current.
  if (current == this) current = nullptr;
  if (Engine::Exists()) Engine::Instance().RemoveSystem(this);
}

PhysicsWorld* PhysicsWorld::Current() {
  return current;
}

void PhysicsWorld::FixedStep(float dt) {
  Sync();
  // Keeps the velocity each body had before Bullet solves the step.
  for (Rigidbody* body : bodies_) body->stepVelocity_ = body->velocity();
  // With no substeps allowed, Bullet advances once by exactly dt instead of saving up time for
  // steps of its own length.
  world_->stepSimulation(dt, 0);
  WriteBack();
  contacts_.Collect(*dispatcher_);
  // Every overloaded joint is taken out of Bullet before the first callback runs, so game code
  // finds them all already apart.
  const auto broken = BreakJoints();
  contacts_.Deliver();
  for (const auto& [ref, measured] : broken) {
    ConfigurableJoint* joint = ref.Get();
    if (!joint) continue;
    // A callback may destroy components or add new ones, so the receivers are copied as Refs and
    // each is looked up again just before its call.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : joint->gameObject().components()) {
      receivers.emplace_back(component.get());
    }
    for (const Ref<Component>& receiver : receivers) {
      if (Component* component = receiver.Get()) component->OnJointBreak(measured);
    }
    // As in engines, a broken joint is gone.
    if (ConfigurableJoint* still = ref.Get()) Object::Destroy(still);
  }
}

void PhysicsWorld::Sync() {
  // Read before any pose is looked at, so that a move made while this runs still counts as new at
  // the next look.
  const std::uint64_t moves = OthersMoves();
  const PlacementWatch::Round round;
  bool replaced = false;
  for (Collider* collider : colliders_) {
    // A collider that got no shape stays unplaced, so it is tried again here on each Sync.
    if (!collider->placed_ || collider->Outdated()) {
      Unplace(*collider);
      Place(*collider);
      replaced = true;
    }
  }
  // A collider placed anew may stand where no watch has looked yet, so its moves would not count.
  const bool moved = replaced || MovedSinceLastLook();
  // Cleared after the test above has read it and before the SyncPose calls below, which may set it
  // again.
  if (moved) untrustedPose_ = false;
  const Riders riders = moved ? Riders() : TakeRiders();
  // The riders come in the order of bodies_, each once, so a single iterator moving alongside the
  // loop finds them all.
  auto rider = riders.bodies.begin();
  for (Rigidbody* body : bodies_) {
    // This must come before SyncPose, which updates the body's bounds in Bullet and so needs the
    // body to be in the world. Placing a collider above marks its owner reshaped_, and that is
    // picked up here.
    if (!body->inWorld_ || body->reshaped_ || body->Wanted() != body->applied_) Refresh(*body);
    const bool riding = rider != riders.bodies.end() && *rider == body;
    if (riding) ++rider;
    if (moved || riding) SyncPose(*body);
  }
  for (Collider* collider : moved ? colliders_ : riders.colliders) SyncPose(*collider);
  if (moved) ridden_.clear();
  // By now every listed body is in Bullet at its current pose, ready for joints to attach to.
  for (ConfigurableJoint* joint : joints_) {
    if (!joint->connected()) joint->Connect(*world_);
    joint->BeginStep();
  }
  joinedOrLeft_ = false;
  if (moved) movesLookedAt_ = moves;
}

// Takes the cheapest way that is enough: a full Sync after an arrival or departure, nothing if no
// pose changed, the riders alone if only WriteBack moved things, or else every pose. Past the
// first test a Sync has run since the last arrival, so every listed body is in Bullet as SyncPose
// needs.
void PhysicsWorld::SyncMoved() {
  if (joinedOrLeft_) {
    Sync();
    return;
  }
  if (!MovedSinceLastLook()) {
    if (ridden_.empty()) return;
    const PlacementWatch::Round round;
    const Riders riders = TakeRiders();
    for (Rigidbody* body : riders.bodies) SyncPose(*body);
    for (Collider* collider : riders.colliders) SyncPose(*collider);
    return;
  }
  const std::uint64_t moves = OthersMoves();
  untrustedPose_ = false;
  const PlacementWatch::Round round;
  for (Rigidbody* body : bodies_) SyncPose(*body);
  for (Collider* collider : colliders_) SyncPose(*collider);
  // The look at every pose has covered the riders too.
  ridden_.clear();
  movesLookedAt_ = moves;
}

// A rider below two moved bodies is found twice. If A and its child B are both in ridden_, the
// walks can give A, B, B; sorting by place in bodies_ puts the twins side by side, and unique
// leaves A, B.
PhysicsWorld::Riders PhysicsWorld::TakeRiders() {
  Riders riders;
  for (Rigidbody* body : ridden_) AddRiders(body->transform(), riders);
  ridden_.clear();
  // In the order a look at every pose takes, so that Bullet is told the same things in turn.
  const auto inOrder = [](auto& found, const auto& all) {
    std::ranges::sort(found, {}, [&all](auto* item) { return std::ranges::find(all, item); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
  };
  inOrder(riders.bodies, bodies_);
  inOrder(riders.colliders, colliders_);
  return riders;
}

// Starts with what sits on the transform itself, then goes down. Colliders inside a compound are
// not in objectsAt_, since they move with their body.
void PhysicsWorld::AddRiders(const Transform& transform, Riders& riders) const {
  const auto [firstBody, endBodies] = bodiesAt_.equal_range(&transform);
  for (auto at = firstBody; at != endBodies; ++at) riders.bodies.push_back(at->second);
  const auto [firstCollider, endColliders] = objectsAt_.equal_range(&transform);
  for (auto at = firstCollider; at != endColliders; ++at) riders.colliders.push_back(at->second);
  // Only watched transforms lead to watched poses.
  for (const Transform* child : transform.children()) {
    if (PlacementWatch::Watched(*child)) AddRiders(*child, riders);
  }
}

bool PhysicsWorld::MovedSinceLastLook() const {
  return joinedOrLeft_ || untrustedPose_ || OthersMoves() != movesLookedAt_;
}

// If Moves() is 120 and ownMoves_ is 20, this gives 100. When WriteBack then makes 5 moves, both
// grow by 5 and the result is still 100, so the step's own writes do not call for a look at every
// pose.
std::uint64_t PhysicsWorld::OthersMoves() const {
  return PlacementWatch::Moves() - ownMoves_;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBullet(gravity));
  for (Rigidbody* body : bodies_) {
    // A body not yet in the world gets gravity_ from Refresh when it enters.
    if (!body->inWorld_ || body->applied_.kinematic || !body->applied_.gravity) continue;
    body->body_->setGravity(ToBullet(gravity));
    // A sleeping body would not respond to the new gravity until something woke it.
    body->body_->activate(true);
  }
}

void PhysicsWorld::Add(Rigidbody& body) {
  // Set before any collider is placed, because OwnerOf accepts only bodies that belong to this
  // world.
  body.world_ = this;
  body.reshaped_ = true;
  joinedOrLeft_ = true;
  bodiesAt_.emplace(&body.transform(), &body);
  DrawnPose::Attach(body.transform(), body);
  // Parents come before their children, so a part on a moving body is written after it.
  const auto child = std::find_if(bodies_.begin(), bodies_.end(), [&body](Rigidbody* other) {
    return other->transform().IsChildOf(body.transform());
  });
  // With A and B listed and B below the new body C, the order becomes A, C, B. With nothing below
  // it, the body goes to the end.
  bodies_.insert(child, &body);
  // Colliders already in the world below this body now move with it.
  const std::vector<Collider*> colliders = colliders_;
  for (Collider* collider : colliders) {
    // OwnerOf settles who gets the collider: a nearer body between the two keeps it.
    if (collider->body_ != &body && collider->transform().IsChildOf(body.transform()) &&
        OwnerOf(*collider) == &body) {
      Unplace(*collider);
      Place(*collider);
    }
  }
}

void PhysicsWorld::Remove(Rigidbody& body) {
  // Bullet's constraints point at their bodies, so they go first. The joints stay listed, and Sync
  // tries to connect them again.
  for (ConfigurableJoint* joint : joints_) {
    if (joint->Uses(body)) joint->Disconnect(*world_);
  }
  if (body.inWorld_) world_->removeRigidBody(body.body_.get());
  body.inWorld_ = false;
  // Cleared before the colliders are placed again below, so that OwnerOf passes over this body and
  // finds one further up.
  body.world_ = nullptr;
  // ridden_ may still name this body. This flag makes the next look a full one, which drops that
  // list without reading it.
  joinedOrLeft_ = true;
  EraseAt(bodiesAt_, body.transform(), &body);
  DrawnPose::Detach(body.transform());
  body.reshaped_ = true;
  // A body that joins again later starts at rest instead of going on with its old motion.
  body.body_->setLinearVelocity(btVector3(0, 0, 0));
  body.body_->setAngularVelocity(btVector3(0, 0, 0));
  body.body_->clearForces();
  std::erase(bodies_, &body);
  // Its colliders stay in the world on their own, or with a body further up, unless they are
  // leaving too (deactivated or destroyed with it).
  std::vector<Collider*> riders;
  for (Collider* collider : colliders_) {
    if (collider->body_ == &body) riders.push_back(collider);
  }
  for (Collider* collider : riders) {
    // Done even for a collider that is leaving, so that no shape stays behind in this body's
    // compound. The collider's own Remove then finds nothing left to unplace.
    Unplace(*collider);
    const bool stays = Ref<Collider>(collider).alive() && collider->enabled() &&
                       collider->gameObject().activeInHierarchy();
    if (stays) Place(*collider);
  }
}

void PhysicsWorld::Add(Collider& collider) {
  collider.world_ = this;
  colliders_.push_back(&collider);
  joinedOrLeft_ = true;
  Place(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  Unplace(collider);
  std::erase(colliders_, &collider);
  collider.world_ = nullptr;
  joinedOrLeft_ = true;
}

// Only lists the joint; Sync connects it. joinedOrLeft_ is left alone, so a new joint does not
// make the next query run a full Sync.
void PhysicsWorld::Add(ConfigurableJoint& joint) {
  joint.world_ = this;
  joints_.push_back(&joint);
}

void PhysicsWorld::Remove(ConfigurableJoint& joint) {
  joint.Disconnect(*world_);
  std::erase(joints_, &joint);
  joint.world_ = nullptr;
}

void PhysicsWorld::Refresh(Rigidbody& body) {
  const bool entering = !body.inWorld_;
  // Bullet sorts a body by its group, mask and kind when it is added, so a body already inside is
  // taken out before its settings change and added again below.
  if (!entering) world_->removeRigidBody(body.body_.get());
  body.Configure(gravity_);
  if (entering) {
    // A body comes in where its transform is, at rest there.
    const Pose pose = WorldPlacement(body.transform()).pose;
    body.body_->setWorldTransform(ToBullet(pose));
    body.body_->setInterpolationWorldTransform(body.body_->getWorldTransform());
    // Both step poses start out equal, so the body shows no movement from wherever it was before.
    body.previousStepPose_ = pose;
    NoteWritten(body, pose);
  }
  const int group = body.isKinematic ? kKinematic : kDynamic;
  world_->addRigidBody(body.body_.get(), group, MaskOf(group));
  body.inWorld_ = true;
}

void PhysicsWorld::Place(Collider& collider) {
  Rigidbody* owner = OwnerOf(collider);
  const Placement placement = WorldPlacement(collider.transform());
  collider.shape_ = collider.CreateShape(placement.scale, owner != nullptr);
  // placed_ stays false here, which is what makes Sync try again.
  if (!collider.shape_) return;
  collider.shape_->setUserPointer(&collider);
  collider.body_ = owner;
  // SyncPose works from this copy, so a changed center does not shift the object until the
  // collider is placed anew.
  collider.placedCenter_ = collider.center;
  collider.placedTrigger_ = collider.isTrigger;
  collider.placed_ = true;
  const Pose pose = OffsetPose(placement, collider.center);
  // A compound holds its children in the body's own frame. With no rotation, a body at x = 10 and
  // a collider centred at x = 12 give a child at x = 2.
  if (owner && !collider.isTrigger) {
    const btTransform ownerPose = ToBullet(WorldPlacement(owner->transform()).pose);
    owner->shape_->addChildShape(ownerPose.inverse() * ToBullet(pose), collider.shape_.get());
    owner->reshaped_ = true;
    return;
  }
  collider.CreateObject(owner != nullptr);
  objectsAt_.emplace(&collider.transform(), &collider);
  collider.object_->setWorldTransform(ToBullet(pose));
  collider.objectPose_ = pose;
  collider.objectPoseWatch_.Forget();
  // A solid collider with an owner has returned above, so one that gets here has no body and is
  // static.
  const int group = !collider.isTrigger ? kStatic : owner ? kBodyTrigger : kStaticTrigger;
  AddObject(*world_, *collider.object_, group);
}

void PhysicsWorld::Unplace(Collider& collider) {
  if (!collider.placed_) return;
  contacts_.Forget(collider);
  if (collider.object_) {
    EraseAt(objectsAt_, collider.transform(), &collider);
    RemoveObject(*world_, *collider.object_);
    collider.object_.reset();
  } else if (Rigidbody* owner = collider.body_) {
    // The body may wear this collider's shape as its own; it waits in the compound until the
    // next Refresh rebuilds it, before Bullet looks at it again.
    if (owner->body_->getCollisionShape() == collider.shape_.get()) {
      owner->body_->setCollisionShape(owner->shape_.get());
    }
    owner->shape_->removeChildShape(collider.shape_.get());
    owner->reshaped_ = true;
  }
  // Freed only now that neither a collision object nor the compound points at it.
  collider.shape_.reset();
  collider.body_ = nullptr;
  collider.placed_ = false;
}

// The search starts at the collider's own object and goes up, so the nearest body wins. One that
// has left this world is passed over.
Rigidbody* PhysicsWorld::OwnerOf(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
    if (body && body->world_ == this) return body;
  }
  return nullptr;
}

void PhysicsWorld::SyncPose(Rigidbody& body) {
  if (body.writtenPoseWatch_.Unchanged(body.transform())) return;
  const Pose pose = WorldPlacement(body.transform()).pose;
  // The transform was touched but ended where Bullet has it, so only the watch is renewed; going
  // on would wake a sleeping body for nothing.
  if (pose == body.writtenPose_) {
    body.writtenPoseWatch_.Note(body.transform());
    return;
  }
  // A kinematic body follows its transform; a moved dynamic one is put where it was moved.
  btRigidBody& bullet = *body.body_;
  bullet.setWorldTransform(ToBullet(pose));
  // Bullet works out a kinematic body's velocity from its interpolation transform to its new one,
  // so the old one is left in place there. A dynamic body was put somewhere else, not driven
  // there, so both are set.
  if (!body.applied_.kinematic) {
    bullet.setInterpolationWorldTransform(bullet.getWorldTransform());
    bullet.activate(true);
  }
  // Queries between steps go by the broadphase bounds, which would otherwise still lie at the old
  // pose.
  world_->updateSingleAabb(&bullet);
  body.previousStepPose_ = pose;
  NoteWritten(body, pose);
}

void PhysicsWorld::SyncPose(Collider& collider) {
  // A collider inside a compound has no object and follows its body.
  if (!collider.object_ || collider.objectPoseWatch_.Unchanged(collider.transform())) return;
  const Pose pose = OffsetPose(WorldPlacement(collider.transform()), collider.placedCenter_);
  if (pose != collider.objectPose_) {
    collider.object_->setWorldTransform(ToBullet(pose));
    world_->updateSingleAabb(collider.object_.get());
    collider.objectPose_ = pose;
  }
  NoteTrusted(collider.objectPoseWatch_, collider.transform(), collider.objectPose_ == pose);
}

void PhysicsWorld::NoteWritten(Rigidbody& body, const Pose& pose) {
  body.writtenPose_ = pose;
  // A pose just stored can fail to equal itself, as one with a NaN in it does. It is then noted as
  // untrusted, and the next look covers every pose.
  NoteTrusted(body.writtenPoseWatch_, body.transform(), body.writtenPose_ == pose);
}

void PhysicsWorld::NoteTrusted(PlacementWatch& watch, const Transform& transform, bool trusted) {
  watch.Note(transform, trusted);
  if (!trusted) untrustedPose_ = true;
}

// Parents are written before their children, as bodies_ is ordered, so a child's world pose is set
// after its parent has moved.
void PhysicsWorld::WriteBack() {
  for (Rigidbody* body : bodies_) {
    // Also done for bodies skipped below, so one that sleeps has two equal poses and shows no
    // movement.
    body->previousStepPose_ = body->writtenPose_;
    if (!body->inWorld_ || body->applied_.kinematic || !body->body_->isActive()) continue;
    const std::uint64_t before = PlacementWatch::Moves();
    SetWorldPose(body->transform(), FromBullet(body->body_->getWorldTransform()));
    // The pose is read back from the transform, because passing through the parents can round it.
    // Bullet's own value might then compare unequal and look like a move made by game code.
    NoteWritten(*body, WorldPlacement(body->transform()).pose);
    // The body's own watch is noted again, so only what is watched riding on it, if anything,
    // needs looking at: not every pose.
    ownMoves_ += PlacementWatch::Moves() - before;
    if (PlacementWatch::WatchedBelow(body->transform())) ridden_.push_back(body);
  }
}

// Runs no callbacks, since one could add or remove joints while joints_ is being walked. FixedStep
// sends them from the returned list.
std::vector<std::pair<Ref<ConfigurableJoint>, float>> PhysicsWorld::BreakJoints() {
  std::vector<std::pair<Ref<ConfigurableJoint>, float>> broken;
  for (ConfigurableJoint* joint : joints_) {
    float measured = 0;
    if (!joint->MeasureBreak(measured)) continue;
    joint->Disconnect(*world_);
    joint->broken_ = true;
    broken.emplace_back(joint, measured);
  }
  return broken;
}

}  // namespace ringroad
