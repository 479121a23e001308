/*
 * Hands each of the seven physics component types to the shared ClassRegistry.
 */
#include "platform/physics/PhysicsClasses.h"

#include "platform/core/GameObject.h"
#include "platform/physics/ActivateOnImpact.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace ringroad {

void RegisterPhysicsClasses() {
  ClassRegistry& registry = ClassRegistry::Instance();
  // Each type is given as a template argument, so a new physics component needs its own call here
  // and its header above.
  registry.Ensure<ActivateOnImpact>();
  registry.Ensure<BoxCollider>();
  registry.Ensure<CapsuleCollider>();
  registry.Ensure<ConfigurableJoint>();
  registry.Ensure<MeshCollider>();
  registry.Ensure<Rigidbody>();
  registry.Ensure<SphereCollider>();
}

}  // namespace ringroad
