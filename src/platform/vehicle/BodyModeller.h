#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/vehicle/ModelKit.h"
#include "platform/vehicle/VehicleDefinition.h"

namespace ringroad {

// Rubber a shade lighter than the shade under a car, so that the tyres stand out of it.
inline const glm::vec4 kTyreTread{0.15f, 0.15f, 0.16f, 1.0f};
inline const glm::vec4 kTyreWall{0.27f, 0.27f, 0.29f, 1.0f};
// Tinted light enough to read as glass against the dark trim, with a sky-lit top edge.
inline const glm::vec4 kGlass{0.2f, 0.28f, 0.38f, 1.0f};
inline const glm::vec4 kGlassEdge{0.48f, 0.58f, 0.68f, 1.0f};
inline const glm::vec4 kRim{0.72f, 0.74f, 0.78f, 1.0f};
inline const glm::vec4 kSteel{0.42f, 0.44f, 0.47f, 1.0f};
inline const glm::vec4 kDark{0.1f, 0.1f, 0.11f, 1.0f};
inline const glm::vec4 kHeadLamp{1.0f, 0.95f, 0.75f, 1.0f};
inline const glm::vec4 kTailLamp{0.85f, 0.06f, 0.05f, 1.0f};
inline const glm::vec4 kPlate{0.93f, 0.92f, 0.86f, 1.0f};

// From behind and above, as the chase camera sees it, a tyre shows only where it stands out
// beside the body. So the drawn body is a little narrower than its collider, and the tyres of a
// wide body are drawn a little further out than their physics; no crash shows the few
// centimetres between.
inline constexpr float kTyreShowing = 0.2f;
inline float TyreOuterEdge(const VehicleDefinition& d) {
  return d.tuning.track / 2 + d.tuning.wheelWidth / 2;
}
inline float DrawnBodyWidth(const VehicleDefinition& d) {
  const float tyresOut = 2 * (TyreOuterEdge(d) - kTyreShowing);
  return std::max(d.body.width - 0.16f, std::min(d.body.width, tyresOut));
}
inline float WheelOffset(const VehicleDefinition& d) {
  if (d.tuning.twoWheeled) return 0;
  return std::clamp(DrawnBodyWidth(d) / 2 + kTyreShowing - TyreOuterEdge(d), 0.0f, 0.1f);
}

// The hull draws in over its overhangs, the more the further they reach past the tyres, since the
// camera's perspective pulls a far tyre in behind a near tail; the bumpers are a little narrower.
inline float TailInset(const VehicleDefinition& d) {
  const float pastTyres = d.body.length / 2 - d.tuning.wheelbase / 2 - d.tuning.wheelRadius;
  return std::clamp(pastTyres * 0.35f, 0.0f, 0.26f);
}
inline float DrawnTailWidth(const VehicleDefinition& d) {
  return DrawnBodyWidth(d) - 2 * TailInset(d);
}
inline float DrawnBumperWidth(const VehicleDefinition& d) {
  return DrawnTailWidth(d) - 0.06f;
}

// A cabin's corners for windows and roof to go on: its rear and front ends, each bottom left,
// bottom right, top right, top left (left is -X).
struct CabinFrame {
  std::array<glm::vec3, 4> rear, front;
  glm::vec3 middle;
  std::array<glm::vec3, 4> Roof() const { return {rear[3], rear[2], front[2], front[3]}; }
  std::array<glm::vec3, 4> Side(float side) const {
    return side < 0 ? std::array{rear[0], front[0], front[3], rear[3]}
                    : std::array{front[1], rear[1], rear[2], front[2]};
  }
};

// How a cabin stands on the hull: its length and middle along the body, its height, its width at
// the waist and at the roof, and how far its rear window and windscreen lean in.
struct CabinShape {
  float length, z, height, width, roofWidth, rearLean, frontLean;
};

// The pieces every style builds from, in the body's frame (the middle of the body box, nose
// along +Z), into the body and the two lamp kits.
struct BodyModeller {
  const VehicleDefinition& d;
  ModelKit body, head, tail;

  float W() const { return DrawnBodyWidth(d); }
  float H() const { return d.body.height; }
  float L() const { return d.body.length; }
  float top() const { return d.body.height / 2; }
  float axle() const { return d.tuning.wheelbase / 2; }
  float wheelY() const { return -d.body.height / 2; }  // wheel centres, in the body's frame
  // Where the wheel centres sit once the springs have settled under the vehicle's weight.
  float restingWheelY() const {
    const float wheels = d.tuning.twoWheeled ? 2.0f : 4.0f;
    constexpr float kGravity = 9.81f;
    return wheelY() +
           std::min(d.tuning.suspensionTravel, kGravity / (wheels * d.tuning.suspensionStiffness));
  }
  glm::vec4 paint() const { return d.bodyColour; }
  glm::vec4 accent() const { return d.trimColour; }

  // How far either way from the middle the hull's sides run straight, past the wheels.
  float straightSides() const { return std::min(axle() + d.tuning.wheelRadius, L() / 2 - 0.15f); }
  // The hull's half width at `z` along it, narrowing from the straight sides to the tail's.
  float HullHalfWidth(float z) const {
    const float over = (std::abs(z) - straightSides()) / (L() / 2 - straightSides());
    return W() / 2 - TailInset(d) * std::clamp(over, 0.0f, 1.0f);
  }
  // The lower body along the whole length, `height` tall about `y`, drawn in over its overhangs
  // and bevelled the more at its rear corners, with a lip over each wheel.
  void Hull(float height, float y);
  // A painted cabin of leaning sides; the windows go on it apart.
  CabinFrame Cabin(const CabinShape& shape);
  // Framed windows on every side of a cabin, in `pane` (glass, or a derby car's bare inside).
  void Windows(const CabinFrame& frame, const glm::vec4& pane);
  // The back of the hull from `bottom` up: a dark diffuser between the tyres, a body-coloured
  // bumper and, with `markings`, a number plate or the racing number.
  void Rear(float z, float bottom, bool markings = true);
  // The lamps near either corner in dark bezels, with reversing lamps beside the tail lamps.
  void Lamps(float frontZ, float rearZ, float y);
  // Stripes in the trim colour along the hull and over the cabin's roof, if there is one, and
  // the racing number on the doors and roof.
  void Livery(float length, const CabinFrame* cabin);
};

}  // namespace ringroad
