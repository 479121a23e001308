#include "platform/minimap/Minimap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/minimap/RadarFrame.h"
#include "platform/minimap/RadarGeometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VectorShape.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {
namespace {

float Bounded(float value, float low, float high) {
  return std::isnan(value) ? low : std::clamp(value, low, high);
}

GameObject* MakePart(const std::string& name, GameObject* parent, glm::vec2 anchorMin,
                     glm::vec2 anchorMax) {
  GameObject* part = GameObject::Create(name, parent);
  auto* layout = part->AddComponent<RectTransform>();
  layout->anchorMin = anchorMin;
  layout->anchorMax = anchorMax;
  layout->sizeDelta = glm::vec2(0.0f);
  return part;
}

// A round picture: the radar's disc and its dots.
Image* AddPicture(GameObject& part) {
  auto* image = part.AddComponent<Image>();
  image->cornerRadius = Minimap::kRound;
  // The radar shows; it never takes the pointer from what lies below.
  image->raycastTarget = false;
  return image;
}

void SetShown(GameObject& object, bool shown) {
  if (object.activeSelf() != shown) object.SetActive(shown);
}

// Shapes drawn about the radar's centre, in reference pixels.
VectorShape* AddShape(const std::string& name, GameObject& radar) {
  return MakePart(name, &radar, glm::vec2(0.5f), glm::vec2(0.5f))->AddComponent<VectorShape>();
}

// The next of a shape's paths to fill in: the radar redraws its shapes every frame, so each keeps
// the paths and their points' room from the frame before rather than making them anew.
ShapePath& NextPath(std::vector<ShapePath>& paths, std::size_t& used) {
  if (used == paths.size()) paths.emplace_back();
  return paths[used++];
}

constexpr float kRimWidth = 2;
// The arrow is this much longer than a blip is wide, on a dark rim this wide.
constexpr float kArrowPerBlip = 1.7f;
constexpr float kArrowRim = 3;
constexpr glm::vec4 kArrowRimColor{0.03f, 0.04f, 0.09f, 0.85f};

}  // namespace

void Minimap::Reflect(ClassBuilder<Minimap>& reg) {
  reg.Field("target", &Minimap::target);
  reg.Field("range", &Minimap::range);
  reg.Field("blipSize", &Minimap::blipSize);
  reg.Field("pickupSize", &Minimap::pickupSize).Range(0, kMaxBlipSize);
  reg.Field("targetColor", &Minimap::targetColor);
  reg.Field("vehicleColor", &Minimap::vehicleColor);
  reg.Field("backgroundColor", &Minimap::backgroundColor);
  reg.Field("wallColor", &Minimap::wallColor);
  reg.Field("rimColor", &Minimap::rimColor);
  reg.Field("marks", &Minimap::marks);
}

void Minimap::Follow(Transform* followed) {
  target = followed ? &followed->gameObject() : nullptr;
}

GameObject* Minimap::BlipOf(const VehicleController& vehicle) const {
  for (const Blip& blip : blips_) {
    if (blip.vehicle.Get() == &vehicle) return blip.object.Get();
  }
  return nullptr;
}

void Minimap::BuildParts() {
  // A square in the middle, sized each frame to the smaller side, so any rect keeps it round.
  GameObject* background = MakePart("Background", &gameObject(), glm::vec2(0.5f), glm::vec2(0.5f));
  disc_ = AddPicture(*background);
  layout_ = AddShape("Layout", gameObject());
  pickupDots_ = AddShape("Pickups", gameObject());
  blipLayer_ = MakePart("Blips", &gameObject(), glm::vec2(0), glm::vec2(1));
  // Made last so it is drawn over the other blips.
  self_ = &AddShape("Target", gameObject())->gameObject();
  built_ = true;
}

void Minimap::LateUpdate() {
  if (!built_) BuildParts();
  GameObject* followed = target.Get();
  // A radar that follows nothing, such as a level's map in free roam, draws nothing at all.
  const Rect rect = RectTransform::RectOf(gameObject());
  const float radius = 0.5f * std::min(rect.size.x, rect.size.y);
  if (Image* disc = disc_.Get()) {
    disc->color = followed ? backgroundColor : glm::vec4(0.0f);
    disc->gameObject().GetComponent<RectTransform>()->sizeDelta = glm::vec2(2 * radius);
  }
  const bool following = followed && followed->activeInHierarchy();
  for (const Ref<VectorShape>& shape : {layout_, pickupDots_}) {
    if (shape) SetShown(shape->gameObject(), following);
  }
  if (GameObject* self = self_.Get()) {
    SetShown(*self, following);
    if (auto* arrow = following ? self->GetComponent<VectorShape>() : nullptr) {
      const float length = kArrowPerBlip * Bounded(blipSize, 0, kMaxBlipSize);
      // The arrow only changes with its size or colour, and making it anew each frame would cost.
      if (arrow->paths.size() != 2 || length != arrowLength_ ||
          arrow->paths[1].color != targetColor) {
        arrow->paths = {{HeadingArrow(length + 2 * kArrowRim), kArrowRimColor},
                        {HeadingArrow(length), targetColor}};
        arrowLength_ = length;
      }
    }
  }

  const std::vector<VehicleController*> vehicles =
      following ? OtherVehicles(followed) : std::vector<VehicleController*>();
  // A blip whose vehicle is gone, switched off or now followed is free for another.
  for (Blip& blip : blips_) {
    VehicleController* vehicle = blip.vehicle.Get();
    if (vehicle && std::find(vehicles.begin(), vehicles.end(), vehicle) != vehicles.end()) continue;
    blip.vehicle = nullptr;
    if (GameObject* object = blip.object.Get()) SetShown(*object, false);
  }
  if (!following) return;

  heading_ = FlatHeading(followed->transform().forward(), heading_);
  const RadarFrame frame{followed->transform().position(), heading_};
  if (surveyedFor_.Get() != followed) Survey(*followed);
  if (--framesToPickupSurvey_ <= 0) {
    const std::uint64_t activation = Engine::activationVersion();
    // The same objects under the same tags, on or off as they were, would be found again.
    if (pickupsSurveyedAt_ != activation || pickupsSurveyedFor_ != marks) {
      pickups_ = SurveyPickups(marks);
      pickupsSurveyedAt_ = activation;
      pickupsSurveyedFor_ = marks;
    }
    pickupsSorted_ = false;
    framesToPickupSurvey_ = kFramesPerPickupSurvey;
  }
  DrawLayout(frame, radius);
  DrawPickups(frame, radius);
  const float shownRange = Bounded(range, kMinRange, kMaxRange);
  for (VehicleController* vehicle : vehicles) {
    Blip* blip = BlipFor(vehicle);
    if (!blip) break;
    GameObject& object = *blip->object;
    const glm::vec2 metres = frame.Place(vehicle->transform().position());
    const bool inRange = glm::length(metres) <= shownRange;
    SetShown(object, inRange);
    if (inRange) Show(object, metres, vehicleColor, radius);
  }
}

std::vector<VehicleController*> Minimap::OtherVehicles(const GameObject* followed) const {
  std::vector<VehicleController*> found;
  for (VehicleController* vehicle : VehicleController::Enabled()) {
    if (&vehicle->gameObject() != followed) found.push_back(vehicle);
  }
  return found;
}

Minimap::Blip* Minimap::BlipFor(VehicleController* vehicle) {
  Blip* free = nullptr;
  // The vehicle is alive, and so is every other vehicle a blip still holds, as the blips of those
  // gone were let go this frame: comparing ids tells a blip of its own and a free one without
  // looking either vehicle up.
  const Ref<VehicleController> wanted(vehicle);
  for (Blip& blip : blips_) {
    const bool its = blip.vehicle == wanted;
    if (!its && (free || blip.vehicle != nullptr)) continue;
    if (!blip.object) continue;
    if (its) return &blip;
    free = &blip;
  }
  if (!free) {
    // Blips someone else destroyed are made again rather than left as holes.
    std::erase_if(blips_, [](const Blip& blip) { return !blip.object; });
    GameObject* layer = blipLayer_.Get();
    if (!layer || blips_.size() >= kMaxBlips) return nullptr;
    GameObject* object = MakePart("Blip", layer, glm::vec2(0.5f), glm::vec2(0.5f));
    AddPicture(*object);
    free = &blips_.emplace_back(Blip{nullptr, object});
  }
  free->vehicle = vehicle;
  return free;
}

void Minimap::Survey(GameObject& followed) {
  surveyedFor_ = &followed;
  obstacles_.clear();
  for (std::vector<glm::vec2>& outline : SurveyObstacles()) {
    Obstacle& obstacle = obstacles_.emplace_back();
    for (const glm::vec2 corner : outline)
      obstacle.centre += corner / static_cast<float>(outline.size());
    for (const glm::vec2 corner : outline) {
      obstacle.reach = std::max(obstacle.reach, glm::length(corner - obstacle.centre));
    }
    obstacle.outline = std::move(outline);
  }
  framesToPickupSurvey_ = 0;
}

glm::vec2 Minimap::ToPixels(glm::vec2 metres, float radius) const {
  return metres / Bounded(range, kMinRange, kMaxRange) * radius;
}

void Minimap::DrawLayout(const RadarFrame& frame, float radius) {
  VectorShape* shape = layout_.Get();
  if (!shape) return;
  std::size_t used = 0;
  const float shownRange = Bounded(range, kMinRange, kMaxRange);
  const glm::vec2 centre{frame.centre.x, frame.centre.z};
  for (const Obstacle& obstacle : obstacles_) {
    if (glm::length(obstacle.centre - centre) - obstacle.reach > shownRange) continue;
    ShapePath& path = NextPath(shape->paths, used);
    path.points.clear();
    for (const glm::vec2 corner : obstacle.outline) {
      path.points.push_back(ToPixels(frame.Place({corner.x, 0, corner.y}), radius));
    }
    ClipToDisc(path.points, radius);
    if (path.points.empty()) {
      --used;
      continue;
    }
    path.color = wallColor;
    path.width = 0;
  }
  ShapePath& rim = NextPath(shape->paths, used);
  rim.points = rimCorners_.Of(radius - kRimWidth / 2);
  rim.points.push_back(rim.points.front());
  rim.color = rimColor;
  rim.width = kRimWidth;
  shape->paths.resize(used);
}

void Minimap::DrawPickups(const RadarFrame& frame, float radius) {
  VectorShape* shape = pickupDots_.Get();
  if (!shape) return;
  std::size_t used = 0;
  const float shownRange = Bounded(range, kMinRange, kMaxRange);
  const float dot = Bounded(pickupSize, 0, kMaxBlipSize) / 2;
  const std::vector<glm::vec2>& corners = dotCorners_.Of(dot);
  // Most of a level's pickups lie far off; sorting looks at every one, and between sorts only
  // those near enough to come into range are looked at.
  const glm::vec2 here{frame.centre.x, frame.centre.z};
  const float margin = kPickupCullMargin / 2;
  const bool sort = !pickupsSorted_ || shownRange != pickupsSortedFor_ ||
                    !(glm::length(here - pickupsSortedAt_) <= margin);
  if (sort) {
    pickupsSorted_ = true;
    pickupsSortedAt_ = here;
    pickupsSortedFor_ = shownRange;
  }
  const PlacementWatch::Round round;
  const std::uint64_t activation = Engine::activationVersion();
  for (RadarPickup& pickup : pickups_) {
    if (!sort && !pickup.near) continue;
    if (sort) pickup.near = true;
    const GameObject* object = pickup.object.Get();
    if (!object) continue;
    if (pickup.activeAt != activation) {
      if (!object->activeInHierarchy()) continue;
      pickup.activeAt = activation;
    }
    const Transform& at = object->transform();
    if (!pickup.placement.Unchanged(at)) {
      pickup.position = at.position();
      pickup.placement.Note(at);
    }
    if (sort) {
      const glm::vec2 offset = glm::vec2(pickup.position.x, pickup.position.z) - here;
      pickup.near = !(glm::length(offset) > shownRange + kPickupCullMargin);
    }
    const glm::vec2 metres = frame.Place(pickup.position);
    if (glm::length(metres) > shownRange) continue;
    const glm::vec2 centre = ToPixels(metres, radius);
    ShapePath& path = NextPath(shape->paths, used);
    path.points.clear();
    for (const glm::vec2 corner : corners) path.points.push_back(centre + corner);
    path.color = pickup.color;
    path.width = 0;
  }
  shape->paths.resize(used);
}

void Minimap::Show(GameObject& blip, glm::vec2 metres, const glm::vec4& color, float radius) const {
  auto* layout = blip.GetComponent<RectTransform>();
  layout->anchoredPosition = ToPixels(metres, radius);
  layout->sizeDelta = glm::vec2(Bounded(blipSize, 0, kMaxBlipSize));
  if (Image* image = blip.GetComponent<Image>()) image->color = color;
}

}  // namespace ringroad
