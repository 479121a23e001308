/*
 * Builds a track with five tagged rings, a collector that is given them, and a canvas whose start
 * lights hold the count text and the collector. Nothing exists until the recipe's build function
 * runs.
 */
#include "scenes/demo/DemoScene.h"

#include "platform/core/GameObject.h"
#include "scenes/demo/DemoCollector.h"
#include "scenes/demo/DemoStartLights.h"

namespace ringroad {

SceneRecipe DemoSceneRecipe() {
  SceneRecipe recipe;
  recipe.name = "Demo";
  recipe.build = [] {
    GameObject* track = GameObject::Create("Track");
    GameObject* rings = GameObject::Create("Rings", track);
    auto* collector = track->AddComponent<DemoCollector>();
    // The collector starts disabled and is handed to the start lights below.
    collector->SetEnabled(false);
    for (int i = 0; i < 5; ++i) {
      GameObject* ring = GameObject::Create("Ring" + std::to_string(i), rings);
      ring->SetTag("Ring");
      // Rings stand 20 units apart, from z = 20 for the first to z = 100 for the fifth.
      ring->transform().localPosition = Vector3(0.0f, 1.0f, 20.0f * static_cast<float>(i + 1));
      collector->rings.emplace_back(ring);
    }
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* count = GameObject::Create("CountText", canvas);
    auto* lights = canvas->AddComponent<DemoStartLights>();
    lights->countText = count->AddComponent<Text>();
    lights->collector = collector;
  };
  return recipe;
}

}  // namespace ringroad
