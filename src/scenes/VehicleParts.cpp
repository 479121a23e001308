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
#include "platform/vehicle/BodyModeller.h"
#include "platform/vehicle/ModelKit.h"
#include "platform/vehicle/VehicleDefinition.h"

namespace ringroad {

namespace {

constexpr float kPartMass = 12;
constexpr float kSpoilerLift = 0.35f;  // from the body's top to the spoiler's middle
constexpr float kSpoilerHeight = 0.08f;

enum class Hinge { X, Y, Z };
enum class Look { Panel, Bumper, Door, Wing };

struct PanelShape {
  const char* name;
  Vector3 size;
  Vector3 position;
  Hinge hinge;  // the axis a knock loosens first
  Look look;
};

// A wing and a two-wheeler's mud flap are fittings, in the trim colour; the rest is bodywork.
bool InTrim(const PanelShape& shape, const VehicleDefinition& definition) {
  return shape.look == Look::Wing || (shape.look == Look::Bumper && definition.tuning.twoWheeled);
}

// Panels are drawn bevelled and to the drawn body, which may be narrower than the colliders: a
// door on its side, a bumper tucked in so that the tyres show beside it from behind, and a wing
// as a thin blade on two struts standing on the body. A two-wheeler's rear bumper is a mud flap
// hanging high enough to show the tyre beneath it.
std::shared_ptr<Mesh> PanelLook(const PanelShape& shape, const VehicleDefinition& definition) {
  const float narrower = definition.body.width - DrawnBodyWidth(definition);
  ModelKit kit;
  switch (shape.look) {
    case Look::Wing: {
      const Vector3 size = shape.size;
      const float raised = kSpoilerLift - size.y / 2;
      const glm::vec4 strut(0.55f, 0.55f, 0.55f, 1.0f);  // darkening the trim colour
      kit.Bevelled({size.x - narrower, size.y * 0.5f, size.z}, {0, size.y * 0.25f, 0},
                   glm::vec4(1.0f), size.y * 0.2f, 0.0f);
      for (float side : {-1.0f, 1.0f}) {
        kit.Box({0.05f, raised, size.z * 0.4f}, {side * size.x * 0.34f, -raised / 2, 0}, strut);
      }
      break;
    }
    case Look::Door:
      kit.Bevelled(shape.size, {-glm::sign(shape.position.x) * narrower / 2, 0, 0}, glm::vec4(1.0f),
                   shape.size.x * 0.25f, shape.size.x * 0.25f);
      break;
    case Look::Bumper:
      if (definition.tuning.twoWheeled) {
        kit.Box({definition.tuning.wheelWidth + 0.04f, shape.size.y * 0.5f, 0.02f},
                {0, shape.size.y * 0.25f, 0}, glm::vec4(1.0f));
        break;
      }
      [[fallthrough]];
    case Look::Panel: {
      const float width =
          shape.look == Look::Bumper ? DrawnBumperWidth(definition) : shape.size.x - narrower;
      const Vector3 size{width, shape.size.y, shape.size.z};
      const float bevel = std::min(size.y, size.z) * 0.25f;
      kit.Bevelled(size, Vector3(0), glm::vec4(1.0f), bevel,
                   shape.look == Look::Bumper ? size.y * 0.45f : bevel);
      break;
    }
  }
  return kit.Build();
}

void AddPanel(GameObject& vehicle, const PanelShape& shape, const VehicleDefinition& definition) {
  GameObject* panel = GameObject::Create(shape.name, &vehicle);
  panel->SetTag(vehicle.tag());
  panel->transform().SetLocalPosition(shape.position);
  auto* renderer = panel->AddComponent<MeshRenderer>();
  renderer->mesh = PanelLook(shape, definition);
  renderer->material = std::make_shared<Material>(
      InTrim(shape, definition) ? definition.trimColour : definition.bodyColour);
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
       Hinge::X,
       Look::Bumper},
      {"Hood",
       {b.width * 0.9f, 0.06f, b.length * 0.26f},
       {0, top + 0.04f, b.length * 0.3f},
       Hinge::X,
       Look::Panel},
      {"Left Door",
       {0.08f, b.height * 0.8f, b.length * 0.35f},
       {-b.width / 2 - 0.05f, bodyY, 0},
       Hinge::Y,
       Look::Door},
      {"Right Door",
       {0.08f, b.height * 0.8f, b.length * 0.35f},
       {b.width / 2 + 0.05f, bodyY, 0},
       Hinge::Y,
       Look::Door},
      {"Spoiler",
       {b.width * 0.9f, kSpoilerHeight, 0.35f},
       {0, top + kSpoilerLift, -b.length / 2 + 0.2f},
       Hinge::Z,
       Look::Wing},
      {"Front Bumper",
       {b.width * 1.04f, b.height * 0.3f, 0.2f},
       {0, low, b.length / 2 + 0.05f},
       Hinge::X,
       Look::Bumper},
  };
  for (int i = 0; i < std::clamp(count, 0, kMostDetachableParts); ++i) {
    AddPanel(vehicle, panels[i], definition);
  }
}

}  // namespace ringroad
