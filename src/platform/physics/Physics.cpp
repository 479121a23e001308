/*
 * Answers sphere and ray queries against the current physics world. The ray queries go through
 * SegmentsOf, which syncs moved objects, turns rays into Bullet segments of limited length and
 * counts them; callbacks or filters then choose colliders by layer, trigger and carrier, and HitAt
 * turns the fractions into hits. Raycast is RaycastEach with one ray, RaycastAll keeps hits along
 * the whole ray, and RaycastFan hands the whole batch to CastFan. Without a world the queries come
 * back empty.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderLookup.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayFan.h"

namespace ringroad {
namespace {

// Caps the reach so that an infinite maxDistance still gives finite end points for Bullet.
constexpr float kLongestRay = 1e5f;
// Metres: what lies flatter than a kerb stops no car.
constexpr float kFloorThickness = 0.1f;

// Running totals for the ray queries here; nothing in these functions resets them.
RayTally tally;

bool Selected(const Collider& collider, int layerMask, bool hitTriggers) {
  const int layer = collider.gameObject().layer;
  // The range is tested first because shifting by a negative amount or by 32 and more is
  // undefined. Layer 3 tests the bit worth 8, so a mask of 9 lets it through and a mask of 4 does
  // not.
  const bool inMask = layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
  return inMask && (hitTriggers || !collider.isTrigger);
}

struct SphereOverlap : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe = nullptr;
  int layerMask = Physics::kAllLayers;
  bool hitStatic = true;
  std::vector<Collider*> found;

  // Passed over before Bullet tests the shapes, which is where a sphere query spends its time.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A static trigger has no contact response, so it is still reported when hitStatic is false.
    const bool staticSolid = object->isStaticObject() && object->hasContactResponse();
    return (hitStatic || !staticSolid) && ContactResultCallback::needsCollision(proxy);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper* second, int, int) override {
    // A positive distance is a gap: Bullet can report points for shapes that are close but not yet
    // touching.
    if (point.getDistance() > 0) return 0;
    // The wrapper of a body's part carries the part's index in the body's compound.
    const btCollisionObjectWrapper* other = first->getCollisionObject() == probe ? second : first;
    Collider* collider = ColliderAt(*other->getCollisionObject(), other->m_index);
    // Triggers count here, and a collider touched at several points is listed once.
    if (collider && Selected(*collider, layerMask, true) &&
        std::find(found.begin(), found.end(), collider) == found.end()) {
      found.push_back(collider);
    }
    return 0;
  }
};

// Triggers are passed over before Bullet tests their shapes when they do not count.
bool TriggerCounts(const btBroadphaseProxy& proxy, bool hitTriggers) {
  return hitTriggers ||
         static_cast<const btCollisionObject*>(proxy.m_clientObject)->hasContactResponse();
}

// The collider a ray met, when the layers and the trigger choice let it count; a body's part is
// named by its index in the body's compound.
Collider* CountedCollider(const btCollisionWorld::LocalRayResult& result, int layerMask,
                          bool hitTriggers) {
  // For a static mesh this is a real triangle index, which ColliderAt ignores for an object that
  // is itself a collider. Without shape info, -1 finds no part of a compound, while a body with a
  // single shape does not need the index.
  const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
  Collider* hit = ColliderAt(*result.m_collisionObject, part);
  return hit && Selected(*hit, layerMask, hitTriggers) ? hit : nullptr;
}

// Whether the object is a collider or body at or below `passOver`.
bool Rides(const btCollisionObject& object, const Transform* passOver) {
  if (!passOver) return false;
  const Component* component = ComponentAt(object);
  return component && component->transform().IsChildOf(*passOver);
}

struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
  NearestHit(const btVector3& from, const btVector3& to, int mask, bool triggers)
      : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}

  int layerMask;
  bool hitTriggers;
  Collider* collider = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return TriggerCounts(*proxy, hitTriggers) && ClosestRayResultCallback::needsCollision(proxy);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
    Collider* hit = CountedCollider(result, layerMask, hitTriggers);
    // Returning the fraction unchanged leaves the ray at its length, so a collider that does not
    // count cannot hide one behind it.
    if (!hit) return m_closestHitFraction;
    collider = hit;
    // The base call shortens the ray to this hit, so later reports are nearer ones and the
    // collider kept last matches the closest fraction.
    return ClosestRayResultCallback::addSingleResult(result, inWorldSpace);
  }
};

// The rays as the segments Bullet casts, `reach` long, in the world brought up to date for them
// and counted in the tally; none where a ray has no direction.
struct Segments {
  PhysicsWorld* world = nullptr;
  float reach = 0;
  std::vector<std::optional<FanRay>> of;
};

std::optional<Segments> SegmentsOf(std::span<const Ray> rays, float maxDistance) {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Written as a negation so that NaN is turned away along with zero and negative distances.
  if (!world || !(maxDistance > 0)) return std::nullopt;
  // Takes in objects moved since the last step, which the rays would otherwise meet at their old
  // places.
  world->SyncMoved();
  Segments segments{world, std::min(maxDistance, kLongestRay),
                    std::vector<std::optional<FanRay>>(rays.size())};
  for (std::size_t i = 0; i < rays.size(); ++i) {
    const float length = glm::length(rays[i].direction);
    // The slot stays empty instead of being removed, so that results keep the index of their ray.
    if (!(length > 0)) continue;
    // Only the direction's heading matters: (0, 0, 2) with a reach of 50 ends 50 along z, not 100.
    const Vector3 to = rays[i].origin + rays[i].direction / length * segments.reach;
    segments.of[i] = FanRay{ToBullet(rays[i].origin), ToBullet(to)};
    ++tally.rays;
    // Counts the length asked for, even when the ray is stopped early.
    tally.metres += segments.reach;
  }
  return segments;
}

RaycastHit HitAt(const FanRay& segment, float reach, btScalar fraction, const btVector3& normal,
                 Collider& collider) {
  RaycastHit hit;
  hit.point = FromBullet(segment.from.lerp(segment.to, fraction));
  hit.normal = glm::normalize(FromBullet(normal));
  // The fraction runs from 0 at the origin to 1 at full reach, so 0.25 of an 80 m ray is 20 m.
  hit.distance = fraction * reach;
  hit.collider = &collider;
  hit.rigidbody = collider.attachedRigidbody();
  return hit;
}

struct EveryHit : btCollisionWorld::RayResultCallback {
  EveryHit(const btVector3& from, const btVector3& to, float reach, int mask, bool triggers,
           const Transform* passOver)
      : from(from),
        to(to),
        reach(reach),
        layerMask(mask),
        hitTriggers(triggers),
        passOver(passOver) {}

  btVector3 from, to;
  float reach;
  int layerMask;
  bool hitTriggers;
  const Transform* passOver;
  std::vector<RaycastHit> hits;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return TriggerCounts(*proxy, hitTriggers) &&
           !Rides(*static_cast<const btCollisionObject*>(proxy->m_clientObject), passOver) &&
           RayResultCallback::needsCollision(proxy);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
    Collider* collider = CountedCollider(result, layerMask, hitTriggers);
    if (!collider) return m_closestHitFraction;
    // Some shapes report the normal in the object's own axes; it is turned into world axes so that
    // hits compare alike.
    const btVector3 normal =
        inWorldSpace
            ? result.m_hitNormalLocal
            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hits.push_back(HitAt(FanRay{from, to}, reach, result.m_hitFraction, normal, *collider));
    // Keeping the whole ray open lets every later collider along it report too.
    return m_closestHitFraction;
  }
};

}  // namespace

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              bool hitStatic) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world || radius < 0) return {};
  world->SyncMoved();
  // Shape and probe live only for this call. contactTest does not add the probe to the world, so
  // nothing has to be removed afterwards.
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
  SphereOverlap overlap;
  overlap.probe = &probe;
  overlap.layerMask = layerMask;
  overlap.hitStatic = hitStatic;
  world->dynamicsWorld().contactTest(&probe, overlap);
  return overlap.found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      RaycastHit& hit, int layerMask, bool hitTriggers) {
  const Ray ray{origin, direction};
  // The result has one slot per ray even without a world, so index 0 exists. On a miss the
  // caller's `hit` keeps its old content.
  std::optional<RaycastHit> found = RaycastEach({&ray, 1}, maxDistance, layerMask, hitTriggers)[0];
  if (found) hit = *found;
  return found.has_value();
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask, bool hitTriggers,
                                            const Transform* passOver) {
  const Ray ray{origin, direction};
  const std::optional<Segments> segments = SegmentsOf({&ray, 1}, maxDistance);
  if (!segments || !segments->of[0]) return {};
  const auto [from, to] = *segments->of[0];
  EveryHit every(from, to, segments->reach, layerMask, hitTriggers, passOver);
  segments->world->dynamicsWorld().rayTest(from, to, every);
  // Bullet reports hits in the order it visits objects, not by distance. A triangle mesh crossed
  // at several places can appear more than once.
  std::sort(every.hits.begin(), every.hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return every.hits;
}

std::vector<std::optional<RaycastHit>> Physics::RaycastEach(std::span<const Ray> rays,
                                                            float maxDistance, int layerMask,
                                                            bool hitTriggers) {
  std::vector<std::optional<RaycastHit>> hits(rays.size());
  const std::optional<Segments> segments = SegmentsOf(rays, maxDistance);
  if (!segments) return hits;
  for (std::size_t i = 0; i < rays.size(); ++i) {
    // A ray without direction keeps its empty result, the same answer as a miss.
    if (!segments->of[i]) continue;
    const auto [from, to] = *segments->of[i];
    NearestHit nearest(from, to, layerMask, hitTriggers);
    segments->world->dynamicsWorld().rayTest(from, to, nearest);
    if (!nearest.hasHit() || !nearest.collider) continue;
    hits[i] = HitAt(*segments->of[i], segments->reach, nearest.m_closestHitFraction,
                    nearest.m_hitNormalWorld, *nearest.collider);
  }
  return hits;
}

std::vector<std::optional<RaycastHit>> Physics::RaycastFan(std::span<const Ray> rays,
                                                           float maxDistance, int layerMask,
                                                           bool hitTriggers,
                                                           const Transform* passOver) {
  std::vector<std::optional<RaycastHit>> hits(rays.size());
  const std::optional<Segments> segments = SegmentsOf(rays, maxDistance);
  if (!segments) return hits;
  // CastFan takes a list without gaps. If ray 1 of three has no direction, castFor is {0, 2} and
  // the second cast result goes back to hits[2].
  std::vector<FanRay> cast;
  std::vector<std::size_t> castFor;  // the ray each cast segment stands for
  for (std::size_t i = 0; i < rays.size(); ++i) {
    if (!segments->of[i]) continue;
    cast.push_back(*segments->of[i]);
    castFor.push_back(i);
  }
  FanFilter filter;
  // Judges whole objects before any of their parts. Bodies that are not static count whatever
  // their height; static ones must pass the thickness test below.
  filter.object = [hitTriggers, passOver](const btCollisionObject& object) {
    if (!hitTriggers && !object.hasContactResponse()) return false;
    if (Rides(object, passOver)) return false;
    if (!object.isStaticObject()) return true;
    btVector3 low, high;
    // The height is that of the upright world box, so tilt counts: a slab whose box is 0.05 m tall
    // is passed over, while a thin ramp whose box rises 0.5 m is kept. The other ray queries have
    // no such test.
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    return high.y() - low.y() >= kFloorThickness;
  };
  // Layers are judged by part, since the colliders of one body can lie on objects with different
  // layers.
  filter.part = [layerMask, hitTriggers](const btCollisionObject& object, int part) {
    const Collider* collider = ColliderAt(object, part);
    return collider && Selected(*collider, layerMask, hitTriggers);
  };
  const std::vector<FanHit> found = CastFan(segments->world->dynamicsWorld(), cast, filter);
  for (std::size_t c = 0; c < cast.size(); ++c) {
    const FanHit& hit = found[c];
    if (!hit.object) continue;
    // The dereference relies on CastFan naming only parts that filter.part accepted, because that
    // filter turns down parts without a collider.
    hits[castFor[c]] = HitAt(cast[c], segments->reach, hit.fraction, hit.normal,
                             *ColliderAt(*hit.object, hit.part));
  }
  return hits;
}

RayTally Physics::raysCast() {
  // Handed out as a copy, so a caller can subtract two readings to learn what was cast in between.
  return tally;
}

}  // namespace ringroad
