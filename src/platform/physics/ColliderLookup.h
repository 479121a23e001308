#pragma once

class btCollisionObject;

namespace ringroad {

class Collider;
class Component;
class Rigidbody;

// Marks a collision object with the component it stands for, so contacts and queries find it.
void TagCollisionObject(btCollisionObject& object, Collider& collider);
void TagCollisionObject(btCollisionObject& object, Rigidbody& body);

// The collider or body a collision object stands for, null for one the game did not make.
const Component* ComponentAt(const btCollisionObject& object);
// The collider behind a collision object; `childIndex` names the part of a body that was touched.
Collider* ColliderAt(const btCollisionObject& object, int childIndex);

}  // namespace ringroad
