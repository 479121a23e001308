#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

class Image;
class VehicleController;

// A small round radar of the vehicles around a followed object, drawn by Image objects it makes
// under its own rect: a disc, a blip for every other active vehicle within `range` and one for
// the followed object at the centre. It turns with the followed object, so up is where it faces.
// Meant for a square rect; the disc's radius is half the rect's shorter side.
class Minimap : public Component {
  RINGROAD_CLASS(Minimap)

 public:
  static void Reflect(ClassBuilder<Minimap>& reg);

  // Bounds applied where read.
  static constexpr float kMinRange = 1;
  static constexpr float kMaxRange = 100'000;
  static constexpr float kMaxBlipSize = 200;
  // More than a level ever races; vehicles beyond it go unshown.
  static constexpr std::size_t kMaxBlips = 128;
  // Corners rounded this far make any square a disc.
  static constexpr float kRound = 100'000;

  Ref<GameObject> target;
  float range = 120;    // world metres from the centre to the edge
  float blipSize = 10;  // reference pixels
  glm::vec4 targetColor{0.3f, 0.9f, 1.0f, 1.0f};
  glm::vec4 vehicleColor{1.0f, 0.3f, 0.2f, 1.0f};
  glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 0.45f};

  void Follow(Transform* followed);

  // The blip shown for a vehicle, null when it has none; for tests and tools.
  GameObject* BlipOf(const VehicleController& vehicle) const;
  GameObject* targetBlip() const { return self_.Get(); }

  void LateUpdate() override;

 private:
  struct Blip {
    Ref<VehicleController> vehicle;
    Ref<GameObject> object;
  };

  void BuildParts();
  std::vector<VehicleController*> OtherVehicles(const GameObject* followed) const;
  Blip* BlipFor(VehicleController* vehicle);
  void Show(GameObject& blip, glm::vec2 metres, const glm::vec4& color, float radius) const;

  bool built_ = false;
  Ref<Image> disc_;
  Ref<GameObject> blipLayer_;
  Ref<GameObject> self_;
  std::vector<Blip> blips_;
  glm::vec2 heading_{0, 1};
};

}  // namespace ringroad
