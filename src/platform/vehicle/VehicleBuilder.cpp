#include "platform/vehicle/VehicleBuilder.h"

#include <string>

#include "platform/audio/ClipLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/vehicle/BrakeLights.h"
#include "platform/vehicle/VehicleModel.h"

namespace ringroad {
namespace {

const glm::vec4 kHeadGlow{0.85f, 0.8f, 0.55f, 1.0f};
const glm::vec4 kTailGlow{0.6f, 0.02f, 0.02f, 1.0f};
constexpr float kBumperDepth = 0.3f;
constexpr float kNoseShare = 0.2f;        // of the body's length
constexpr float kCabinSetBack = 0.1f;     // of the body's length, behind its middle
constexpr float kSeatInset = 0.12f;       // from the back of the cabin
constexpr float kHandlebarReach = 0.15f;  // ahead of the cabin
constexpr float kHandlebarRise = 0.22f;   // above the seat

GameObject* Part(std::string name, GameObject& parent, const Vector3& position) {
  GameObject* part = GameObject::Create(std::move(name), &parent);
  part->transform().SetLocalPosition(position);
  return part;
}

void Wear(GameObject& object, std::shared_ptr<Mesh> mesh) {
  auto* renderer = object.AddComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material = std::make_shared<Material>(glm::vec4(1.0f));
}

BoxCollider* Box(GameObject& object, const Vector3& size, const Vector3& center = Vector3(0)) {
  auto* box = object.AddComponent<BoxCollider>();
  box->size = size;
  box->center = center;
  return box;
}

// A lamp glows whatever the light: it is drawn apart from the body with its own material. A
// vehicle without such lamps gets none.
GameObject* AddLamps(GameObject& root, const char* name, float bodyY, std::shared_ptr<Mesh> mesh,
                     const glm::vec4& glow) {
  if (mesh->indices().empty()) return nullptr;
  GameObject* lamps = Part(name, root, {0, bodyY, 0});
  auto* renderer = lamps->AddComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material = std::make_shared<Material>(glm::vec4(1.0f));
  renderer->material->SetColor(Material::kEmissionColor, glow);
  renderer->castShadows = false;
  return lamps;
}

}  // namespace

BuiltVehicle BuildVehicle(GameObject& root, const VehicleDefinition& definition) {
  const VehicleTuning& t = definition.tuning;
  const VehicleBodyShape& b = definition.body;
  BuiltVehicle built;
  root.AddComponent<Rigidbody>()->mass = t.mass;

  // The chassis rises above the centre of mass, which keeps the vehicle on its wheels.
  const float bodyY = b.height / 2 - t.centreOfMassHeight;
  // The nose is a collider of its own, reaching past the drawn bumper: a head-on hit meets the
  // two noses a step before the bodies could touch, even at a closing speed of 170 km/h.
  const float nose = kNoseShare * b.length;
  built.body = Part("Body", root, {0, bodyY, 0});
  Box(*built.body, {b.width, b.height, b.length - nose}, {0, 0, -nose / 2});
  if (b.cabinHeight > 0 && b.cabinLength > 0) {
    Box(*Part("Cabin", *built.body,
              {0, b.height / 2 + b.cabinHeight / 2, -kCabinSetBack * b.length}),
        {b.width * 0.86f, b.cabinHeight, b.cabinLength});
  }
  const VehicleModel model = BuildVehicleModel(definition);
  Wear(*built.body, model.body);
  const float noseDepth = nose + kBumperDepth / 2;
  built.front = Part("Front", root, {0, bodyY, b.length / 2 - nose + noseDepth / 2});
  Box(*built.front, {b.width, b.height, noseDepth});

  auto* controller = root.AddComponent<VehicleController>();
  controller->SetTuning(t);
  auto* sound = root.AddComponent<AudioSource>();
  sound->clip = ClipLibrary::Get("engine");
  sound->loop = true;
  sound->SetVolume(t.minEngineSoundVolume);
  controller->engineSound = sound;

  const float wheelY = -t.centreOfMassHeight;
  const float front = t.wheelbase / 2;
  const float side = t.track / 2;
  struct Placement {
    const char* name;
    Vector3 position;
  };
  std::vector<Placement> wheels;
  if (t.twoWheeled) {
    wheels = {{"Wheel F", {0, wheelY, front}}, {"Wheel R", {0, wheelY, -front}}};
  } else {
    wheels = {{"Wheel FL", {-side, wheelY, front}},
              {"Wheel FR", {side, wheelY, front}},
              {"Wheel RL", {-side, wheelY, -front}},
              {"Wheel RR", {side, wheelY, -front}}};
  }
  std::shared_ptr<Mesh> wheelMeshes[3];  // left, middle, right: made for the sides there are
  for (const Placement& wheel : wheels) {
    GameObject* visual = Part(wheel.name, root, wheel.position);
    const int wheelSide = (wheel.position.x > 0) - (wheel.position.x < 0);
    std::shared_ptr<Mesh>& mesh = wheelMeshes[wheelSide + 1];
    if (!mesh) mesh = BuildWheelModel(definition, static_cast<float>(wheelSide));
    Wear(*visual, mesh);
    controller->wheelVisuals.emplace_back(visual);
  }
  AddLamps(root, "Head Lamps", bodyY, model.headLamps, kHeadGlow);
  if (GameObject* tail = AddLamps(root, "Tail Lamps", bodyY, model.tailLamps, kTailGlow)) {
    auto* brakeLights = tail->AddComponent<BrakeLights>();
    brakeLights->vehicle = controller;
    brakeLights->lit = kTailGlow;
  }
  built.controller = controller;
  return built;
}

RiderMounts RiderMountsOf(const VehicleDefinition& definition) {
  const VehicleBodyShape& b = definition.body;
  const float bodyY = b.height / 2 - definition.tuning.centreOfMassHeight;
  const bool cabin = b.cabinHeight > 0 && b.cabinLength > 0;
  const float seatY = bodyY + b.height / 2 + (cabin ? b.cabinHeight : 0);
  const float cabinZ = -kCabinSetBack * b.length;
  const float cabinHalf = cabin ? b.cabinLength / 2 : 0;
  return {{0, seatY, cabinZ - cabinHalf + kSeatInset},
          {0, seatY + kHandlebarRise, cabinZ + cabinHalf + kHandlebarReach},
          {0, bodyY + b.height / 4, cabinZ}};
}

}  // namespace ringroad
