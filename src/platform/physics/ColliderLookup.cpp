/*
 * Ties Bullet collision objects to game components through Bullet's user index and user pointer.
 * The index records which type the untyped pointer was stored as, so both lookups read it before
 * casting, and an object has to be tagged before they can find anything.
 */
#include "platform/physics/ColliderLookup.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace ringroad {
namespace {

// Bullet starts the user index at -1, so an untagged object matches neither kind and reads back as
// null.
enum ObjectKind { kColliderObject = 1, kBodyObject = 2 };

}  // namespace

void TagCollisionObject(btCollisionObject& object, Collider& collider) {
  object.setUserIndex(kColliderObject);
  object.setUserPointer(&collider);
}

void TagCollisionObject(btCollisionObject& object, Rigidbody& body) {
  object.setUserIndex(kBodyObject);
  object.setUserPointer(&body);
}

const Component* ComponentAt(const btCollisionObject& object) {
  switch (object.getUserIndex()) {
    case kColliderObject:
      return static_cast<const Collider*>(object.getUserPointer());
    case kBodyObject:
      return static_cast<const Rigidbody*>(object.getUserPointer());
    default:
      return nullptr;
  }
}

Collider* ColliderAt(const btCollisionObject& object, int childIndex) {
  switch (object.getUserIndex()) {
    case kColliderObject:
      return static_cast<Collider*>(object.getUserPointer());
    case kBodyObject: {
      const btCollisionShape* shape = object.getCollisionShape();
      // A body's colliders are found through the user pointers of its shapes; without a compound
      // there is one shape and the index is ignored.
      if (!shape->isCompound()) return static_cast<Collider*>(shape->getUserPointer());
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
      return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
    }
    default:
      return nullptr;
  }
}

}  // namespace ringroad
