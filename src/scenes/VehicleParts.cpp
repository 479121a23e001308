#include "scenes/VehicleParts.h"

#include <algorithm>
#include <memory>

#include "course/DetachableObject.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/vehicle/VehicleDefinition.h"

namespace ringroad {

namespace {

constexpr float kPartMass = 12;

enum class Hinge { X, Y, Z };

struct PanelShape {
  const char* name;
  Vector3 size;
  Vector3 position;
  Hinge hinge;  // the axis a knock loosens first
};

void AddPanel(GameObject& vehicle, const PanelShape& shape, const glm::vec4& colour) {
  GameObject* panel = GameObject::Create(shape.name, &vehicle);
  panel->SetTag(vehicle.tag());
  panel->transform().SetLocalPosition(shape.position);
  auto* renderer = panel->AddComponent<MeshRenderer>();
  renderer->mesh = BoxMesh(shape.size);
  renderer->material = std::make_shared<Material>(colour);
  panel->AddComponent<BoxCollider>()->size = shape.size;
  panel->AddComponent<Rigidbody>()->mass = kPartMass;
  auto* joint = panel->AddComponent<ConfigurableJoint>();
  joint->connectedBody = vehicle.GetComponent<Rigidbody>();
  joint->angularXMotion = joint->angularYMotion = joint->angularZMotion =
      ConfigurableJointMotion::Locked;
  auto* part = panel->AddComponent<DetachableObject>();
  part->joint = joint;
  part->angularXMotion = shape.hinge == Hinge::X;
  part->angularYMotion = shape.hinge == Hinge::Y;
  part->angularZMotion = shape.hinge == Hinge::Z;
}

}  // namespace

void AddDetachableParts(GameObject& vehicle, const VehicleDefinition& definition, int count) {
  const VehicleBodyShape& b = definition.body;
  const float bodyY = b.height / 2 - definition.tuning.centreOfMassHeight;
  const float top = bodyY + b.height / 2;
  const float low = bodyY - b.height * 0.25f;
  const PanelShape panels[kMostDetachableParts] = {
      {"Rear Bumper",
       {b.width * 1.04f, b.height * 0.3f, 0.2f},
       {0, low, -b.length / 2 - 0.1f},
       Hinge::X},
      {"Hood",
       {b.width * 0.9f, 0.06f, b.length * 0.26f},
       {0, top + 0.04f, b.length * 0.3f},
       Hinge::X},
      {"Left Door",
       {0.08f, b.height * 0.8f, b.length * 0.35f},
       {-b.width / 2 - 0.05f, bodyY, 0},
       Hinge::Y},
      {"Right Door",
       {0.08f, b.height * 0.8f, b.length * 0.35f},
       {b.width / 2 + 0.05f, bodyY, 0},
       Hinge::Y},
      {"Spoiler", {b.width * 0.9f, 0.08f, 0.35f}, {0, top + 0.35f, -b.length / 2 + 0.2f}, Hinge::Z},
      {"Front Bumper",
       {b.width * 1.04f, b.height * 0.3f, 0.2f},
       {0, low, b.length / 2 + 0.05f},
       Hinge::X},
  };
  for (int i = 0; i < std::clamp(count, 0, kMostDetachableParts); ++i) {
    AddPanel(vehicle, panels[i], definition.trimColour);
  }
}

}  // namespace ringroad
