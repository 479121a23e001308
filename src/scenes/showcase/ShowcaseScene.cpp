/*
 * Puts a car, some props, a lamp, sparks and a panel of controls in front of a camera. The recipe
 * works in two stages: the preload steps load the audio clips and make the car mesh, then the
 * build step creates the controller and passes it to BuildWorld and BuildPanel, which store in it
 * the objects it works on. Build reads the results of both preload steps, so they have to be
 * finished first. The loading panel outlives the scene, and a later build picks it up again.
 */
#include "scenes/showcase/ShowcaseScene.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiElements.h"
#include "scenes/showcase/ShowcaseBehaviours.h"

namespace ringroad {
namespace {

// Each call makes a material of its own, so recolouring one object leaves the others alone; the
// mesh is held by shared pointer and could serve several objects.
GameObject* Solid(std::string name, std::shared_ptr<Mesh> mesh, const glm::vec4& color,
                  const Vector3& position) {
  GameObject* object = GameObject::Create(std::move(name));
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material = std::make_shared<Material>(color);
  object->transform().localPosition = position;
  return object;
}

// The car's origin lies on the ground beneath it: the wheel centres sit at 0.42, the same as the
// wheel radius, so the tyres touch y = 0. With boxes centred on their positions, the body spans
// 0.4 to 1.0 and the cabin 0.975 to 1.525, an overlap that leaves no gap between them.
std::shared_ptr<Mesh> CarMesh() {
  const glm::vec4 paint{0.85f, 0.15f, 0.12f, 1.0f};
  const glm::vec4 glass{0.2f, 0.25f, 0.3f, 1.0f};
  const glm::vec4 tyre{0.08f, 0.08f, 0.08f, 1.0f};
  std::vector<MeshPart> parts{
      {BoxMesh({2.0f, 0.6f, 4.2f}), {0.0f, 0.7f, 0.0f}, {}, Vector3(1.0f), paint},
      {BoxMesh({1.7f, 0.55f, 2.0f}), {0.0f, 1.25f, -0.3f}, {}, Vector3(1.0f), glass},
  };
  // A quarter turn about z lays an upright cylinder along x, across the car.
  const Quaternion onSide = EulerDegrees({0.0f, 0.0f, 90.0f});
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-1.35f, 1.35f}) {
      parts.push_back({CylinderMesh(0.42f, 0.35f), {x, 0.42f, z}, onSide, Vector3(1.0f), tyre});
    }
  }
  return CombineMeshes(parts);
}

void BuildWorld(ShowcaseController& controller, std::shared_ptr<Mesh> car) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  // Far enough for the whole ground: its farthest corner, (200, 0, 200), is about 298 units from
  // the camera.
  camera->AddComponent<Camera>()->farClipPlane = 325;
  camera->transform().localPosition = {-9.0f, 6.0f, -13.0f};
  // The car at the origin is 9 units across and 13 ahead of the camera; atan(9 / 13) is about 34.7
  // degrees, so a yaw of 35 faces it.
  camera->transform().SetLocalEulerAngles({18.0f, 35.0f, 0.0f});

  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>()->intensity = 1.1f;
  sun->transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});

  Solid("Ground", PlaneMesh(400.0f, 400.0f), {0.35f, 0.55f, 0.3f, 1.0f}, {0.0f, 0.0f, 0.0f});
  // CarMesh gives each part its own colour, so the material is white instead of one paint for
  // everything.
  Solid("Car", std::move(car), glm::vec4(1.0f), {0.0f, 0.0f, 0.0f});
  Solid("Ramp", RampMesh({4.0f, 1.5f, 6.0f}), {0.6f, 0.6f, 0.65f, 1.0f}, {6.0f, 0.75f, 8.0f});
  // A step of 1.05 leaves a gap of 0.05 between boxes one unit wide; the row runs from x = -6 to x
  // = -0.75.
  for (int i = 0; i < 6; ++i) {
    Solid("Barrier", BoxMesh({1.0f, 1.0f, 1.0f}), {0.95f, 0.75f, 0.1f, 1.0f},
          {-6.0f + 1.05f * static_cast<float>(i), 0.5f, 12.0f});
  }
  GameObject* ring =
      Solid("Ring", TorusMesh(1.6f, 0.25f), {1.0f, 0.8f, 0.1f, 1.0f}, {0.0f, 2.4f, 9.0f});
  ring->SetTag("Ring");
  ring->AddComponent<ShowcaseSpinner>();

  GameObject* lamp = GameObject::Create("Lamp");
  lamp->transform().localPosition = {0.0f, 3.0f, 6.0f};
  auto* light = lamp->AddComponent<Light>();
  light->type = LightType::Point;
  light->color = {1.0f, 0.6f, 0.2f, 1.0f};
  light->intensity = 2.5f;
  light->range = 12;
  controller.lamp = light;

  GameObject* sparks = GameObject::Create("Sparks");
  // The car body ends at z = -2.1, so the sparks start 0.2 behind it.
  sparks->transform().localPosition = {0.0f, 0.5f, -2.3f};
  sparks->transform().SetLocalEulerAngles({-60.0f, 180.0f, 0.0f});
  auto* particles = sparks->AddComponent<ParticleSystem>();
  particles->startColor = {1.0f, 0.85f, 0.3f, 1.0f};
  // The end colour has zero alpha, so a spark fades out instead of vanishing at full strength.
  particles->endColor = {1.0f, 0.2f, 0.0f, 0.0f};
  particles->emissionRate = 30;
  particles->gravityModifier = 1;
  particles->startSize = 0.25f;
  controller.sparks = particles;
}

// Fills in the controller's remaining targets, the radial image and the status text, and wires the
// three buttons to it.
void BuildPanel(ShowcaseController& controller, GameObject* canvas) {
  auto* panel =
      UiElement<Image>("Panel", canvas, {0.0f, 1.0f}, {190.0f, -130.0f}, {340.0f, 220.0f});
  panel->color = {0.08f, 0.1f, 0.16f, 0.85f};
  GameObject* panelObject = &panel->gameObject();

  auto* title =
      UiElement<Text>("Title", panelObject, {0.5f, 1.0f}, {0.0f, -28.0f}, {320.0f, 40.0f});
  title->text = "Ringroad showcase";
  title->fontSize = 26;

  auto* fill = UiElement<Image>("Fill", panelObject, {0.2f, 0.5f}, {0.0f, -5.0f}, {80.0f, 80.0f});
  fill->color = {0.2f, 0.8f, 1.0f, 1.0f};
  fill->fillMethod = FillMethod::Radial360;
  controller.fill = fill;

  auto* status =
      UiElement<Text>("Status", panelObject, {0.65f, 0.5f}, {0.0f, -5.0f}, {180.0f, 40.0f});
  status->text = "Lamp on";
  status->fontSize = 20;
  controller.status = status;

  struct PanelButton {
    const char* name;
    const char* label;
    float x;
    const char* operation;
  };
  // Buttons 100 wide at a spacing of 110 leave gaps of 10 and take up 320 of the panel's 340.
  for (const PanelButton& entry : {PanelButton{"LampButton", "Lamp", -110.0f, "ToggleLamp"},
                                   PanelButton{"SparksButton", "Sparks", 0.0f, "Burst"},
                                   PanelButton{"ReloadButton", "Reload", 110.0f, "Reload"}}) {
    auto* button =
        UiElement<Button>(entry.name, panelObject, {0.5f, 0.0f}, {entry.x, 38.0f}, {100.0f, 46.0f});
    auto* face = button->gameObject().AddComponent<Image>();
    face->color = {0.9f, 0.9f, 0.95f, 1.0f};
    // The operation is passed as text, so renaming one of these methods on the controller means
    // changing its entry here too; the compiler does not link the two.
    button->onClick.AddCall(&controller, entry.operation);
    Label(&button->gameObject(), entry.label, 20)->color = {0.1f, 0.1f, 0.15f, 1.0f};
  }
}

// A full-screen panel with a bar, kept across loads, shown while the showcase loads again.
LoadingPanel* BuildLoadingPanel() {
  GameObject* holder = GameObject::Create("LoadingCanvas");
  DontDestroyOnLoad(holder);
  holder->AddComponent<Canvas>()->sortingOrder = 100;
  auto* loading = holder->AddComponent<LoadingPanel>();
  GameObject* panel = GameObject::Create("LoadingPanel", holder);
  auto* screen = panel->AddComponent<RectTransform>();
  // Anchors on opposite corners with no extra size stretch the panel over its whole parent,
  // whatever the screen's size.
  screen->anchorMin = {0.0f, 0.0f};
  screen->anchorMax = {1.0f, 1.0f};
  screen->sizeDelta = {0.0f, 0.0f};
  panel->AddComponent<Image>()->color = {0.05f, 0.06f, 0.1f, 1.0f};
  auto* title = UiElement<Text>("LoadingText", panel, {0.5f, 0.5f}, {0.0f, 50.0f}, {400.0f, 50.0f});
  title->text = "Loading";
  title->fontSize = 30;
  auto* track =
      UiElement<Image>("LoadingTrack", panel, {0.5f, 0.5f}, {0.0f, -10.0f}, {600.0f, 24.0f});
  track->color = {0.2f, 0.22f, 0.3f, 1.0f};
  auto* fill = UiElement<Image>("LoadingFill", &track->gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                {600.0f, 24.0f});
  fill->color = {0.2f, 0.8f, 1.0f, 1.0f};
  fill->fillMethod = FillMethod::Horizontal;
  fill->SetFillAmount(0);
  loading->bar = fill->gameObject().AddComponent<LoadingBar>();
  loading->panel = panel;
  // Only the child is hidden. The holder with the LoadingPanel component stays active, so the
  // component can bring the child back.
  panel->SetActive(false);
  return loading;
}

}  // namespace

SceneRecipe ShowcaseSceneRecipe() {
  SceneRecipe recipe;
  recipe.name = "Showcase";
  // The heavy parts are made first, a step a frame when the load is asynchronous.
  auto car = std::make_shared<std::shared_ptr<Mesh>>();
  // Both functions capture the same slot: the second step fills it and build reads it. Build
  // copies the mesh pointer out, so the slot still holds the mesh if the recipe is built again.
  recipe.preload = {[] { ClipLibrary::Load(); }, [car] { *car = CarMesh(); }};
  recipe.build = [car] {
    GameObject* canvas = GameObject::Create("Canvas");
    auto* controller = canvas->AddComponent<ShowcaseController>();
    auto* music = canvas->AddComponent<AudioSource>();
    music->clip = ClipLibrary::Get("music_menu");
    music->loop = true;
    music->SetVolume(0.5f);
    controller->sounds = music;
    BuildWorld(*controller, *car);
    // A panel kept from an earlier load is reused; making one on each build would pile up copies
    // that no scene change removes.
    auto* loading = FindObjectOfType<LoadingPanel>();
    controller->loading = loading ? loading : BuildLoadingPanel();
    BuildPanel(*controller, canvas);
  };
  return recipe;
}

}  // namespace ringroad
