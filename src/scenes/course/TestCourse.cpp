/*
 * Builds a walled driving arena in code, with ramps, crates, a player vehicle, its camera and
 * on-screen controls, and a chosen number of opponents that target the player. TestCourseRecipe
 * reads the vehicle catalogue at once and returns a recipe whose build function does the rest when
 * it is called. That function lays the arena, then spawns the player, because the camera, the HUD
 * and each AiDriver need a pointer to it. Block, Ramp, CrateStack and SpawnVehicle take the point
 * on the ground where a thing stands, not its centre.
 */
#include "scenes/course/TestCourse.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AiDriver.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/DriveButtons.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "scenes/UiElements.h"
#include "scenes/course/SpeedReadout.h"

namespace ringroad {
namespace {

constexpr float kArena = 300;  // metres across, walled all round
constexpr int kGroundCells = 20;
constexpr float kCrateSize = 1.2f;
constexpr float kCrateMass = 40;
constexpr std::array<const char*, 4> kOpponentModels{"Brute", "Bigfoot", "Rustbucket", "Crusher"};
const glm::vec4 kGrass{0.33f, 0.52f, 0.3f, 1.0f};
const glm::vec4 kConcrete{0.62f, 0.62f, 0.66f, 1.0f};
const glm::vec4 kBarrier{0.9f, 0.72f, 0.12f, 1.0f};
const glm::vec4 kCrate{0.68f, 0.48f, 0.26f, 1.0f};

// Draws only: the object has no collider until the caller adds one.
GameObject* Solid(std::string name, std::shared_ptr<Mesh> mesh, const glm::vec4& colour,
                  const Vector3& position, float yawDegrees = 0) {
  GameObject* object = GameObject::Create(std::move(name));
  object->transform().localPosition = position;
  object->transform().localRotation = EulerDegrees({0, yawDegrees, 0});
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material = std::make_shared<Material>(colour);
  return object;
}

// The base is the middle of the underside, so a wall 3 high gets its centre at 1.5 and rests on
// the ground. Mesh and collider share the size, and the yaw turns both.
void Block(std::string name, const Vector3& size, const Vector3& base, const glm::vec4& colour,
           float yawDegrees = 0) {
  GameObject* block =
      Solid(std::move(name), BoxMesh(size), colour, base + Vector3(0, size.y / 2, 0), yawDegrees);
  block->AddComponent<BoxCollider>()->size = size;
}

// A collider made of the same triangles the mesh draws.
void ShapedLike(GameObject& object, const Mesh& mesh) {
  auto* shape = object.AddComponent<MeshCollider>();
  for (const MeshVertex& vertex : mesh.vertices()) shape->vertices.push_back(vertex.position);
  for (std::uint32_t index : mesh.indices()) shape->triangles.push_back(static_cast<int>(index));
}

// Triangles rather than one huge box, which wheel rays read precisely.
void Ground() {
  GameObject* ground = Solid("Ground", PlaneMesh(kArena, kArena), kGrass, Vector3(0.0f));
  auto* shape = ground->AddComponent<MeshCollider>();
  const float cell = kArena / kGroundCells;
  // 21 by 21 vertices bound 20 by 20 cells of 15 metres, running from -150 to 150 on both axes;
  // hence <= here and < in the loop over cells.
  for (int z = 0; z <= kGroundCells; ++z) {
    for (int x = 0; x <= kGroundCells; ++x) {
      shape->vertices.emplace_back(x * cell - kArena / 2, 0, z * cell - kArena / 2);
    }
  }
  for (int z = 0; z < kGroundCells; ++z) {
    for (int x = 0; x < kGroundCells; ++x) {
      // Vertices were added row by row, so a step in z is 21 indices. For x = 2, z = 1 corner is
      // 23 and above is 44, giving the triangles 23, 44, 24 and 24, 44, 45. Both wind the same
      // way; swapping two indices would turn a triangle over.
      const int corner = z * (kGroundCells + 1) + x;
      const int above = corner + kGroundCells + 1;
      for (int index : {corner, above, corner + 1, corner + 1, above, above + 1}) {
        shape->triangles.push_back(index);
      }
    }
  }
}

void Ramp(const Vector3& base, float yawDegrees, const Vector3& size) {
  const std::shared_ptr<Mesh> wedge = RampMesh(size);
  GameObject* ramp = Solid("Ramp", wedge, kConcrete, base + Vector3(0, size.y / 2, 0), yawDegrees);
  ShapedLike(*ramp, *wedge);
}

// Piles a pyramid one crate narrower per row: 4 rows make 4 + 3 + 2 + 1 = 10 crates.
void CrateStack(const Vector3& base, int rows) {
  const std::shared_ptr<Mesh> mesh = BoxMesh(Vector3(kCrateSize));
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i < rows - row; ++i) {
      // Centres the row on the base with 5 cm between crates. With 4 rows, the bottom row's x runs
      // from -1.5 * 1.25 = -1.875 to 1.875, and the row above from -1.25 to 1.25, so each upper
      // crate sits over a gap.
      const float x = (i - (rows - row - 1) / 2.0f) * (kCrateSize + 0.05f);
      GameObject* crate =
          Solid("Crate", mesh, kCrate, base + Vector3(x, kCrateSize * (row + 0.5f), 0));
      crate->AddComponent<BoxCollider>()->size = Vector3(kCrateSize);
      crate->AddComponent<Rigidbody>()->mass = kCrateMass;
    }
  }
}

void Arena() {
  Ground();
  const float half = kArena / 2;
  // The walls are centred on the ground's edge, so each reaches 1 metre inward and leaves 149
  // metres from the middle to its face.
  Block("Wall N", {kArena, 3, 2}, {0, 0, half}, kBarrier);
  Block("Wall S", {kArena, 3, 2}, {0, 0, -half}, kBarrier);
  Block("Wall E", {2, 3, kArena}, {half, 0, 0}, kBarrier);
  Block("Wall W", {2, 3, kArena}, {-half, 0, 0}, kBarrier);
  Block("Barrier", {30, 2.5f, 1.5f}, {40, 0, -40}, kBarrier, 20);
  Block("Barrier", {1.5f, 2.5f, 36}, {-45, 0, 55}, kBarrier);
  Block("Pillar", {6, 5, 6}, {70, 0, 20}, kConcrete);
  Ramp({0, 0, 40}, 0, {6, 2.5f, 10});
  Ramp({-70, 0, -30}, 90, {8, 3, 14});
  Ramp({80, 0, 90}, -135, {10, 4, 18});
  CrateStack({20, 0, 15}, 4);
  CrateStack({-30, 0, -70}, 4);
  CrateStack({-90, 0, 100}, 3);

  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>()->intensity = 1.1f;
  sun->transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
}

// A vehicle standing on the ground, its colliders tagged for telling crashes apart.
VehicleController* SpawnVehicle(const VehicleDefinition& definition, const std::string& tag,
                                const Vector3& base, float yawDegrees) {
  GameObject* root = GameObject::Create(definition.name);
  root->SetTag(tag);
  const VehicleTuning& t = definition.tuning;
  // Lifts the root so that the wheels touch the ground at base, as its origin lies a wheel radius
  // plus the centre of mass height above it.
  root->transform().localPosition = base + Vector3(0, t.wheelRadius + t.centreOfMassHeight, 0);
  root->transform().localRotation = EulerDegrees({0, yawDegrees, 0});
  const BuiltVehicle built = BuildVehicle(*root, definition);
  built.body->SetTag(tag);
  built.front->SetTag(tag + "F");
  return built.controller;
}

Button* DriveButton(std::string name, GameObject* canvas, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, const glm::vec4& colour) {
  // The name is copied here and moved into the label below; moving it here would lose the label's
  // text.
  GameObject* object = GameObject::Create(name, canvas);
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  object->AddComponent<Image>()->color = colour;
  auto* button = object->AddComponent<Button>();
  Label(object, std::move(name), 22)->color = {0.05f, 0.05f, 0.08f, 1.0f};
  return button;
}

void Hud(VehicleController& player) {
  GameObject* canvas = GameObject::Create("Canvas");
  auto* speed = UiElement<Text>("SpeedText", canvas, {1, 1}, {-130, -45}, {240, 60});
  speed->fontSize = 40;
  speed->alignment = TextAnchor::MiddleRight;
  auto* readout = canvas->AddComponent<SpeedReadout>();
  readout->vehicle = &player;
  readout->text = speed;

  auto* back = UiElement<Image>("NitroBar", canvas, {1, 1}, {-130, -95}, {220, 22});
  back->color = {0.08f, 0.1f, 0.16f, 0.8f};
  back->raycastTarget = false;
  // Created with zero size, then stretched by anchors from 0 to 1, so the fill covers the bar
  // whatever the bar's size.
  auto* fill = UiElement<Image>("NitroFill", &back->gameObject(), {0.5f, 0.5f}, {0, 0}, {0, 0});
  fill->GetComponent<RectTransform>()->anchorMin = {0, 0};
  fill->GetComponent<RectTransform>()->anchorMax = {1, 1};
  fill->color = {0.2f, 0.85f, 1.0f, 1.0f};
  fill->fillMethod = FillMethod::Horizontal;
  fill->raycastTarget = false;
  player.nitroBar = fill;

  auto* hint = UiElement<Text>("Hint", canvas, {0.5f, 1}, {0, -30}, {900, 30});
  hint->text = "W/S or triggers drive, A/D steer, F nitro, Space handbrake, R reset";
  hint->fontSize = 18;

  const glm::vec4 pad{0.92f, 0.92f, 0.96f, 0.55f};
  auto* buttons = canvas->AddComponent<DriveButtons>();
  buttons->vehicle = &player;
  buttons->leftButton = DriveButton("LEFT", canvas, {0, 0}, {100, 100}, {140, 140}, pad);
  buttons->rightButton = DriveButton("RIGHT", canvas, {0, 0}, {260, 100}, {140, 140}, pad);
  buttons->brakeButton = DriveButton("BRAKE", canvas, {1, 0}, {-290, 100}, {140, 140}, pad);
  buttons->raceButton = DriveButton("RACE", canvas, {1, 0}, {-120, 115}, {160, 190}, pad);
  buttons->nitroButton =
      DriveButton("NITRO", canvas, {1, 0}, {-120, 300}, {150, 110}, {0.3f, 0.85f, 1.0f, 0.6f});
  auto* wheel = UiElement<Image>("SteeringWheel", canvas, {0, 0}, {190, 170}, {300, 300});
  wheel->color = pad;
  wheel->fillMethod = FillMethod::Radial360;
  Label(&wheel->gameObject(), "WHEEL", 22)->color = {0.05f, 0.05f, 0.08f, 1.0f};
  buttons->steeringWheel = wheel;
}

void ChaseCam(VehicleController& player) {
  GameObject* object = GameObject::Create("Main Camera");
  object->SetTag("MainCamera");
  object->AddComponent<Camera>()->farClipPlane = 325;
  object->AddComponent<ChaseCamera>()->SetTarget(&player);
}

// The opponents stand round the arena's middle, facing it.
Vector3 OpponentPlace(int index, int count, float& yawDegrees) {
  // Spreads opponents evenly by angle over three rings of 70, 92 and 114 metres, inside the walls
  // at 150. For index 1 of 4 the angle is 90 degrees and the radius 92, so the place is (92, 0, 0)
  // and the yaw 270, which looks back along -x. The count is above 0 whenever the loop in
  // TestCourseRecipe calls this.
  const float angle = 6.2831853f * static_cast<float>(index) / static_cast<float>(count);
  const float radius = 70 + 22 * static_cast<float>(index % 3);
  yawDegrees = glm::degrees(angle) + 180;
  return {radius * std::sin(angle), 0, radius * std::cos(angle)};
}

}  // namespace

SceneRecipe TestCourseRecipe(int opponents) {
  auto catalog = std::make_shared<VehicleCatalogResult>(
      LoadVehicleCatalog(std::string(RINGROAD_CONTENT_DIR) + "/vehicles.json"));
  SceneRecipe recipe;
  recipe.name = "TestCourse";
  // The build function shares ownership of the catalogue result, which stays alive after
  // TestCourseRecipe has returned.
  recipe.build = [catalog, opponents] {
    if (!catalog->ok()) Log::Error(catalog->error);
    auto vehicle = [&](const char* name) {
      // A name missing from the catalogue gets a default definition, so the course is still built
      // after a failed load, which is only logged.
      static const VehicleDefinition fallback;
      const VehicleDefinition* found = catalog->catalog.Find(name);
      return found ? *found : fallback;
    };
    Arena();
    VehicleController* player = SpawnVehicle(vehicle("Sparrow"), "Player", {0, 0, -20}, 0);
    player->isPlayerCar = true;
    ChaseCam(*player);
    Hud(*player);
    for (int i = 0; i < opponents; ++i) {
      float yaw = 0;
      const Vector3 place = OpponentPlace(i, opponents, yaw);
      // Models repeat after four: opponent 4 is a Brute again.
      const char* model = kOpponentModels[static_cast<std::size_t>(i) % kOpponentModels.size()];
      VehicleController* opponent = SpawnVehicle(vehicle(model), "Enemy", place, yaw);
      opponent->gameObject().AddComponent<AiDriver>()->target = &player->gameObject();
    }
  };
  return recipe;
}

}  // namespace ringroad
