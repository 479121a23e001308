/*
 * Turns Bullet's contact manifolds into one-time enter callbacks. Collect reduces the contact
 * points to sorted pairs of collider ids, compares them with the pairs of the previous call and
 * stores an entry for each new one, with contacts and velocities copied out. Deliver later sends
 * those entries, when callbacks may change the scene, and so works from references it resolves
 * again. Forget and Clear edit the remembered pairs, which must stay sorted for the comparison.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderLookup.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace ringroad {

void ContactTracker::Collect(btDispatcher& dispatcher) {
  now_.clear();
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject& body0 = *manifold->getBody0();
    const btCollisionObject& body1 = *manifold->getBody1();
    Collider* lastA = nullptr;
    Collider* lastB = nullptr;
    for (int p = 0, points = manifold->getNumContacts(); p < points; ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      Collider* a = ColliderAt(body0, point.m_index0);
      Collider* b = ColliderAt(body1, point.m_index1);
      if (!a || !b || a == b) continue;
      // A body's trigger lying over the body's own parts is no entry.
      if (a->attachedRigidbody() && a->attachedRigidbody() == b->attachedRigidbody()) continue;
      // Ordering by id gives a pair one key whichever body Bullet lists first: ids 7 and 3 become
      // (3, 7).
      if (b->id().Packed() < a->id().Packed()) std::swap(a, b);
      // Skips only repeats in a row. A pair that comes up again after another part was touched
      // adds a second touch, which the sort brings next to the first.
      if (a == lastA && b == lastB) continue;
      lastA = a;
      lastB = b;
      const auto found = static_cast<std::uint32_t>(now_.size());
      now_.push_back({{a->id().Packed(), b->id().Packed()}, found, a, b, manifold});
    }
  }
  // In the order found within a pair, so that its manifolds keep Bullet's order and runs repeat
  // exactly; a stable sort would do as well but makes room for a copy every step.
  std::sort(now_.begin(), now_.end(), [](const Touch& x, const Touch& y) {
    return x.key < y.key || (x.key == y.key && x.found < y.found);
  });

  touchingNext_.clear();
  // Both lists are sorted, so one forward walk finds the new pairs. With (1,2) and (3,4)
  // remembered and (1,2) and (2,5) found now, only (2,5) makes an entry, and (3,4) is dropped so
  // that its next touch counts as new.
  std::size_t known = 0;
  for (std::size_t first = 0; first < now_.size();) {
    std::size_t last = first + 1;
    while (last < now_.size() && now_[last].key == now_[first].key) ++last;
    const Key& key = now_[first].key;
    touchingNext_.push_back(key);
    while (known < touching_.size() && touching_[known] < key) ++known;
    if (known == touching_.size() || touching_[known] != key) {
      // The end is formed from the last element because `last` may equal the size, which is no
      // valid index.
      entries_.push_back(MakeEntry(&now_[first], &now_[last - 1] + 1));
    }
    first = last;
  }
  // Swapping keeps the storage of both lists for the next step.
  std::swap(touching_, touchingNext_);
}

ContactTracker::Entry ContactTracker::MakeEntry(const Touch* first, const Touch* last) const {
  Collider* a = first->a;
  Collider* b = first->b;
  auto velocity = [](const Collider* c) {
    return c->attachedRigidbody() ? c->attachedRigidbody()->impactVelocity() : Vector3(0.0f);
  };
  // Velocities are copied now because bodies may have changed or gone by the time the entry is
  // delivered.
  Entry entry{a, b, a->isTrigger || b->isTrigger, velocity(a), velocity(b), {}};
  for (const Touch* touch = first; touch != last; ++touch) {
    // Touches of one pair are sorted by discovery, so those from the same manifold lie side by
    // side and comparing with the previous one is enough.
    if (touch != first && touch->manifold == (touch - 1)->manifold) continue;  // read already
    const btPersistentManifold& manifold = *touch->manifold;
    for (int p = 0, points = manifold.getNumContacts(); p < points; ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      const Collider* c0 = ColliderAt(*manifold.getBody0(), point.m_index0);
      const Collider* c1 = ColliderAt(*manifold.getBody1(), point.m_index1);
      const Vector3 on0 = FromBullet(point.getPositionWorldOnA());
      const Vector3 on1 = FromBullet(point.getPositionWorldOnB());
      const Vector3 normal = FromBullet(point.m_normalWorldOnB);  // from body1 towards body0
      // One manifold can hold points of several part pairs of a body; points of other pairs match
      // neither branch. When Bullet has the pair the other way round, the surface points change
      // places and the normal is turned.
      if (c0 == a && c1 == b) {
        entry.points.push_back({on0, on1, normal, point.getDistance()});
      } else if (c0 == b && c1 == a) {
        entry.points.push_back({on1, on0, -normal, point.getDistance()});
      }
    }
  }
  return entry;
}

void ContactTracker::Deliver() {
  const std::vector<Entry> entries = std::move(entries_);
  // A moved-from vector has no promised content. Emptying it lets entries collected from here on
  // start a fresh list, apart from the one being walked.
  entries_.clear();
  for (const Entry& entry : entries) {
    if (entry.trigger) SendTrigger(entry);
  }
  for (const Entry& entry : entries) {
    if (!entry.trigger) SendCollision(entry);
  }
}

void ContactTracker::Forget(const Collider& collider) {
  const std::uint64_t id = collider.id().Packed();
  // Erasing keeps the remaining keys in order, as Collect needs. Entries already waiting stay and
  // are tested against placed_ when sent.
  std::erase_if(touching_, [id](const Key& key) { return key.first == id || key.second == id; });
}

void ContactTracker::Clear() {
  touching_.clear();
  entries_.clear();
}

void ContactTracker::SendTrigger(const Entry& entry) {
  Collider* a = entry.a.Get();
  Collider* b = entry.b.Get();
  if (!a || !b || !a->placed_ || !b->placed_) return;
  Notify(*a, [b](Component& c) { c.OnTriggerEnter(*b); });
  // Both sides hear of one entry even if the first side's answer put the other away.
  a = entry.a.Get();
  b = entry.b.Get();
  if (a && b) Notify(*b, [a](Component& c) { c.OnTriggerEnter(*a); });
}

void ContactTracker::SendCollision(const Entry& entry) {
  auto describe = [&entry](Collider& self, Collider& other, bool selfIsA) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.gameObject =
        collision.rigidbody ? &collision.rigidbody->gameObject() : &other.gameObject();
    // If A moves at (10, 0, 0) and B stands still, A is told (-10, 0, 0) and B is told (10, 0, 0).
    collision.relativeVelocity =
        selfIsA ? entry.velocityB - entry.velocityA : entry.velocityA - entry.velocityB;
    for (const Point& point : entry.points) {
      collision.contacts.push_back({(point.onA + point.onB) * 0.5f,
                                    selfIsA ? point.normal : -point.normal, &self, &other,
                                    point.distance});
    }
    return collision;
  };
  Collider* a = entry.a.Get();
  Collider* b = entry.b.Get();
  if (!a || !b || !a->placed_ || !b->placed_) return;
  const Collision toA = describe(*a, *b, true);
  Notify(*a, [&toA](Component& c) { c.OnCollisionEnter(toA); });
  // The first side's callbacks may have destroyed either collider, so the second description is
  // built from pointers looked up anew.
  a = entry.a.Get();
  b = entry.b.Get();
  if (!a || !b) return;
  const Collision toB = describe(*b, *a, false);
  Notify(*b, [&toB](Component& c) { c.OnCollisionEnter(toB); });
}

void ContactTracker::Notify(Collider& collider, const auto& call) {
  GameObject& own = collider.gameObject();
  GameObject* body =
      collider.attachedRigidbody() ? &collider.attachedRigidbody()->gameObject() : nullptr;
  // References are gathered before the first call because a callback may add or destroy
  // components, which would upset a walk over the live lists.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : own.components()) receivers.emplace_back(component.get());
  // A collider on the body's own object would otherwise be told twice.
  if (body && body != &own) {
    for (const auto& component : body->components()) receivers.emplace_back(component.get());
  }
  for (const Ref<Component>& ref : receivers) {
    Component* component = ref.Get();
    // Asked before each call, since an earlier receiver may have deactivated the object.
    if (component && component->gameObject().activeInHierarchy()) call(*component);
  }
}

}  // namespace ringroad
