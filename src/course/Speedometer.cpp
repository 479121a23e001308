/*
 * LateUpdate picks the vehicle, has its speed turned into a whole number and a share of the dial,
 * writes the number and passes the share to Draw. Draw throws away the shape's paths and builds
 * them anew around the dial's centre, from the track to the hub, so nothing carries over between
 * frames.
 */
#include "course/Speedometer.h"

#include <algorithm>
#include <string>

#include "course/SpeedDial.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ringroad {
namespace {

constexpr int kTicks = 10;
constexpr float kTickLength = 7;
constexpr float kNeedleBase = 4;  // half its width at the hub
constexpr int kHubCorners = 16;
constexpr glm::vec4 kTickColor{1.0f, 1.0f, 1.0f, 0.55f};
constexpr glm::vec4 kHubColor{0.9f, 0.92f, 0.96f, 1.0f};

}  // namespace

void Speedometer::Reflect(ClassBuilder<Speedometer>& reg) {
  reg.Field("vehicle", &Speedometer::vehicle);
  reg.Field("readout", &Speedometer::readout);
  reg.Field("fullScale", &Speedometer::fullScale).Positive(kMaxFullScale);
  reg.Field("trackWidth", &Speedometer::trackWidth).Positive(100);
  reg.Field("trackColor", &Speedometer::trackColor);
  reg.Field("arcColor", &Speedometer::arcColor);
  reg.Field("needleColor", &Speedometer::needleColor);
}

void Speedometer::LateUpdate() {
  // An assigned vehicle wins over the player's car; with neither, the dial reads zero.
  const VehicleController* shown = vehicle ? vehicle.Get() : VehicleController::ActivePlayerCar();
  const SpeedReading reading = ReadSpeed(shown ? shown->currentSpeed : 0, fullScale);
  if (Text* text = readout.Get()) text->text = std::to_string(reading.kmh);
  auto* shape = GetComponent<VectorShape>();
  if (!shape) shape = gameObject().AddComponent<VectorShape>();
  Draw(*shape, reading.share);
}

void Speedometer::Draw(VectorShape& shape, float share) const {
  const Rect rect = RectTransform::RectOf(gameObject());
  const float width = std::clamp(trackWidth, 1.0f, 100.0f);
  // Half the stroke's width is taken off so its outer edge stays inside the rect: 200 by 160 with
  // a width of 10 gives 80 - 5 = 75. The floor of 1 keeps the radius positive in a tiny rect.
  const float radius = std::max(0.5f * std::min(rect.size.x, rect.size.y) - width / 2, 1.0f);
  shape.paths.clear();
  shape.paths.push_back({DialArc(0, 1, radius), trackColor, width});
  // At rest the arc would have no length, so it is left out.
  if (share > 0) shape.paths.push_back({DialArc(0, share, radius), arcColor, width});
  // Ten gaps need eleven ticks, both ends included. At a full scale of 200 they stand 20 km/h
  // apart, with the thicker ones at 0, 100 and 200.
  for (int i = 0; i <= kTicks; ++i) {
    const float at = static_cast<float>(i) / kTicks;
    const float inner = radius - width / 2 - kTickLength;
    shape.paths.push_back({{DialPoint(at, inner), DialPoint(at, inner + kTickLength)},
                           kTickColor,
                           i % 5 == 0 ? 2.5f : 1.5f});
  }
  const glm::vec2 tip = DialPoint(share, radius - width / 2 - 2);
  // A quarter turn on from the needle, to give it a base.
  const glm::vec2 across = DialPoint(share + 90 / kDialSweepDegrees, kNeedleBase);
  // The base runs 4 to either side of the centre, within the hub's radius of 7.
  shape.paths.push_back({{across, tip, -across}, needleColor});
  shape.paths.push_back({CirclePoints({0, 0}, kNeedleBase + 3, kHubCorners), kHubColor});
}

}  // namespace ringroad
