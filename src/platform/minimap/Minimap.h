#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/minimap/RadarFrame.h"
#include "platform/minimap/RadarGeometry.h"
#include "platform/minimap/RadarSurvey.h"

namespace ringroad {

class Image;
class VectorShape;
class VehicleController;

// A small round radar of what lies around a followed object, drawn by objects it makes under its
// own rect: a disc with a soft rim, the walls and blocks within `range` as faint shapes, the
// objects its marks name (a level's pickups) as small dots in their colours, a blip for every other
// active vehicle and an arrow for the followed object at the centre. The map turns with the
// followed object, so up is where it faces and the arrow always points up. Meant for a square rect;
// the disc's radius is half the shorter side.
class Minimap : public Component {
  RINGROAD_CLASS(Minimap)

 public:
  static void Reflect(ClassBuilder<Minimap>& reg);

  // Bounds applied where read.
  static constexpr float kMinRange = 1;
  static constexpr float kMaxRange = 100'000;
  static constexpr float kMaxBlipSize = 200;
  // Marked objects come and go (a level drops health in later), so they are looked for this often,
  // unless no object was made, freed, switched on or off or retagged and the marks are the same.
  static constexpr int kFramesPerPickupSurvey = 30;
  // Pickups this far beyond the range when the radar sorts them are passed over until the next
  // survey, or until the radar has moved half as far from where it sorted them.
  static constexpr float kPickupCullMargin = 40;
  // More than a level ever races; vehicles beyond it go unshown.
  static constexpr std::size_t kMaxBlips = 128;
  // Corners rounded this far make any square a disc.
  static constexpr float kRound = 100'000;

  Ref<GameObject> target;
  float range = 120;     // world metres from the centre to the edge
  float blipSize = 10;   // reference pixels
  float pickupSize = 5;  // reference pixels
  glm::vec4 targetColor{0.3f, 0.9f, 1.0f, 1.0f};
  glm::vec4 vehicleColor{1.0f, 0.3f, 0.2f, 1.0f};
  glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 0.45f};
  glm::vec4 wallColor{0.85f, 0.9f, 1.0f, 0.35f};
  glm::vec4 rimColor{1.0f, 1.0f, 1.0f, 0.45f};
  std::vector<RadarMark> marks;  // which tags the radar marks with dots, and in what colours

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

  struct Obstacle {
    std::vector<glm::vec2> outline;  // world (x, z)
    glm::vec2 centre{0.0f};
    float reach = 0;  // from the centre to the farthest corner
  };

  void BuildParts();
  void Survey(GameObject& followed);
  void DrawLayout(const RadarFrame& frame, float radius);
  void DrawPickups(const RadarFrame& frame, float radius);
  glm::vec2 ToPixels(glm::vec2 metres, float radius) const;
  std::vector<VehicleController*> OtherVehicles(const GameObject* followed) const;
  Blip* BlipFor(VehicleController* vehicle);
  void Show(GameObject& blip, glm::vec2 metres, const glm::vec4& color, float radius) const;

  bool built_ = false;
  Ref<Image> disc_;
  Ref<GameObject> blipLayer_;
  Ref<VectorShape> layout_;
  Ref<VectorShape> pickupDots_;
  Ref<GameObject> self_;
  std::vector<Blip> blips_;
  Ref<GameObject> surveyedFor_;
  std::vector<Obstacle> obstacles_;
  std::vector<RadarPickup> pickups_;
  // What the pickups were last surveyed with: Engine::activationVersion() and the marks.
  std::optional<std::uint64_t> pickupsSurveyedAt_;
  std::vector<RadarMark> pickupsSurveyedFor_;
  int framesToPickupSurvey_ = 0;
  bool pickupsSorted_ = false;
  glm::vec2 pickupsSortedAt_{0.0f};  // world (x, z)
  float pickupsSortedFor_ = 0;       // the range they were sorted for
  // Eight corners make a round dot at the few pixels a pickup is drawn at.
  CircleCorners dotCorners_{8};
  CircleCorners rimCorners_{64};
  glm::vec2 heading_{0, 1};
  float arrowLength_ = 0;  // the arrow's when last made
};

}  // namespace ringroad
