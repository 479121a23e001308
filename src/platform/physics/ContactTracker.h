#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class btDispatcher;
class btPersistentManifold;

namespace ringroad {

class Collider;
class Component;

// Finds the collider pairs that started touching in a step and, once the step is over, tells
// both sides: components on each collider's object and on the object of the body it moves with.
// As in engines, a component hears it even while disabled, as long as its object is active.
class ContactTracker {
 public:
  // Reads what the step left in Bullet's manifolds and keeps the pairs that are new.
  void Collect(btDispatcher& dispatcher);
  // Sends OnTriggerEnter, then OnCollisionEnter, for the pairs Collect kept. Callbacks may
  // destroy or deactivate anything: each pair is looked up again before it is told.
  void Deliver();
  // The collider left the world; meeting it again is a new entry.
  void Forget(const Collider& collider);
  void Clear();

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  struct Touch {
    Key key;
    std::uint32_t found;  // how many touches the step found before this one
    Collider* a;          // the collider with the lower id
    Collider* b;
    const btPersistentManifold* manifold;
  };
  struct Point {
    Vector3 onA, onB;
    Vector3 normal;  // from b towards a
    float distance;
  };
  struct Entry {
    Ref<Collider> a, b;
    bool trigger;
    Vector3 velocityA, velocityB;
    std::vector<Point> points;
  };

  Entry MakeEntry(const Touch* first, const Touch* last) const;
  static void SendTrigger(const Entry& entry);
  static void SendCollision(const Entry& entry);
  static void Notify(Collider& collider, const auto& call);

  std::vector<Touch> now_;
  std::vector<Key> touching_;  // sorted
  std::vector<Key> touchingNext_;
  std::vector<Entry> entries_;
};

}  // namespace ringroad
