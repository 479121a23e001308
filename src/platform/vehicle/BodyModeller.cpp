/*
 * Builds a vehicle's body from lofts, boxes, discs and panels: hull, cabin, windows, tail, lamps
 * and livery. Many sizes are the lesser of a fixed length and a share of the hull's, so that
 * details shrink with a small vehicle but stop growing on a large one. Cabin returns the frame
 * that Windows needs and Livery can use to lay panes and stripes on its faces, so it has to come
 * before them. Width runs along x, height along y and length along z, with the front at positive
 * z.
 */
#include "platform/vehicle/BodyModeller.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace ringroad {
namespace {

using glm::vec3;
using glm::vec4;

const vec4 kReverseLamp{0.86f, 0.86f, 0.82f, 1.0f};

}  // namespace

// Here y is the middle of the hull's height, not its underside.
void BodyModeller::Hull(float height, float y) {
  const float shoulder = std::min(0.12f, height * 0.22f), sill = std::min(0.05f, height * 0.1f);
  const float bottom = y - height / 2, top = y + height / 2;
  const float endBevel = std::min(shoulder * 0.6f, L() * 0.1f);
  // The tail's lower corners are cut high, so that the tyres' backs show beneath them.
  const float valance = std::min(0.3f, height * 0.4f);
  // The inset narrows both sides and lowers the top but leaves the bottom alone, which bevels the
  // hull's ends.
  const auto ring = [&](float z, float inward, float lower) {
    return BevelledOutline(0, HullHalfWidth(z) - inward, bottom, top - inward, z, shoulder, lower);
  };
  // Runs from tail to nose, and the order matters because neighbouring rings are joined. The high
  // lower cut holds for the first two and comes down to the sill by the third.
  body.Loft({ring(-L() / 2, endBevel, valance), ring(-L() / 2 + endBevel, 0, valance),
             ring(-straightSides(), 0, sill), ring(straightSides(), 0, sill),
             ring(L() / 2 - endBevel, 0, sill), ring(L() / 2, endBevel, sill)},
            paint());
  // A lip over each wheel, just proud of the side, so that from behind the body bulges where the
  // wheels are and yet the tyre's outer part shows beyond it, as it does beneath it from the side.
  const float r = d.tuning.wheelRadius;
  // The inner edge lies 3 cm inside the hull's side, so that no gap opens between lip and body.
  const float inner = W() / 2 - 0.03f;
  const float outer = W() / 2 + 0.04f;
  constexpr int kSteps = 5;
  for (float side : {-1.0f, 1.0f}) {
    for (float end : {-1.0f, 1.0f}) {
      const vec3 hub{0, restingWheelY(), end * axle()};
      std::vector<std::vector<vec3>> rings;
      for (int i = 0; i <= kSteps; ++i) {
        // Sweeps 99 degrees, from 49.5 behind the top of the wheel to 49.5 before it.
        const float angle = glm::pi<float>() * 0.55f * (static_cast<float>(i) / kSteps - 0.5f);
        const vec3 out{0, std::cos(angle), std::sin(angle)};
        // The lip's section, starting 2 cm clear of the tyre. Its top falls from 10 cm at the body
        // to 8 cm at the outer edge.
        rings.push_back({hub + vec3(side * inner, 0, 0) + out * (r + 0.02f),
                         hub + vec3(side * outer, 0, 0) + out * (r + 0.02f),
                         hub + vec3(side * outer, 0, 0) + out * (r + 0.08f),
                         hub + vec3(side * inner, 0, 0) + out * (r + 0.1f)});
      }
      body.Loft(std::move(rings), paint());
    }
  }
}

CabinFrame BodyModeller::Cabin(const CabinShape& s) {
  // Sunk 2 cm into the hull, so that no crack shows along the join.
  const float y0 = top() - 0.02f, y1 = top() + s.height;
  const float back = s.z - s.length / 2, front = s.z + s.length / 2;
  const float w = s.width / 2, rw = s.roofWidth / 2;
  // Both ends list their corners in the same order, lower left, lower right, upper right, upper
  // left, so that the loft joins like with like. A positive lean moves that end's roof edge
  // towards the middle.
  const CabinFrame frame{{vec3(-w, y0, back), vec3(w, y0, back), vec3(rw, y1, back + s.rearLean),
                          vec3(-rw, y1, back + s.rearLean)},
                         {vec3(-w, y0, front), vec3(w, y0, front),
                          vec3(rw, y1, front - s.frontLean), vec3(-rw, y1, front - s.frontLean)},
                         vec3(0, (y0 + y1) / 2, s.z)};
  body.Loft({{frame.rear.begin(), frame.rear.end()}, {frame.front.begin(), frame.front.end()}},
            paint());
  return frame;
}

void BodyModeller::Windows(const CabinFrame& frame, const vec4& pane) {
  const bool glass = pane == kGlass;
  for (const auto& end : {frame.rear, frame.front}) {
    body.Panel(end, frame.middle, {0.09f, 0.12f}, {0.91f, 0.86f}, 0.012f, pane);
    // Stands 6 mm further out than the pane, so that the two do not fight for the same depth.
    // Panes of another colour go without it.
    if (glass) body.Panel(end, frame.middle, {0.13f, 0.7f}, {0.87f, 0.79f}, 0.018f, kGlassEdge);
  }
  for (float side : {-1.0f, 1.0f}) {
    // The gap from 0.47 to 0.53 leaves a painted pillar between the two side panes.
    for (const auto& [from, to] : {std::pair{0.06f, 0.47f}, std::pair{0.53f, 0.94f}}) {
      body.Panel(frame.Side(side), frame.middle, {from, 0.14f}, {to, 0.88f}, 0.012f, pane);
    }
  }
}

void BodyModeller::Rear(float z, float bottom, bool markings) {
  const float diffuser = std::min(0.1f, H() * 0.18f);
  // Where a detachable bumper hangs, so that one lost shows this one in its place.
  const float bumper = std::min(0.24f, H() * 0.3f);
  // Never starts lower than 0.4 of the height below the middle. With H 1 and bottom -0.5 the
  // diffuser would put its underside at -0.42, so -0.4 is used and the middle comes to -0.28.
  const float bumperY = std::max(bottom + diffuser * 0.8f, -H() * 0.4f) + bumper / 2;
  // The diffuser keeps between the tyres, which show beside and below it.
  const float between = d.tuning.track - d.tuning.wheelWidth - 0.1f;
  body.Box({between, diffuser, 0.2f}, {0, bottom + diffuser / 2, z + 0.06f}, kDark);
  body.Disc(0.045f, 0.12f, {W() * 0.28f, bottom + diffuser * 0.55f, z - 0.02f}, {0, 0, 1}, kSteel,
            8);
  body.Bevelled({DrawnBumperWidth(d), bumper, 0.16f}, {0, bumperY, z + 0.03f}, paint(), 0.04f,
                bumper * 0.45f);
  if (!markings) return;
  const float above = bumperY + bumper / 2;
  if (d.livery.number > 0) {
    // Leaves 4 cm of the space above the bumper free and fits 1.5 sizes in the rest: 0.34 gives
    // 0.2. At 0.08 or less the number is dropped and the plate below is drawn instead.
    const float size = std::min(0.3f, (top() - above - 0.04f) / 1.5f);
    if (size > 0.08f) {
      body.Number(d.livery.number, size, {0, (above + top()) / 2, z - 0.015f}, {1, 0, 0},
                  {0, 1, 0});
      return;
    }
  }
  const float plateHeight = std::min(0.11f, (top() - above) * 0.5f);
  const vec3 plate{0, above + 0.02f + plateHeight / 2, z - 0.012f};
  body.Box({plateHeight * 4.2f, plateHeight, 0.02f}, plate, kPlate);
  // Five dark marks stand in for the lettering. They reach 1.65 plate heights either side of the
  // middle, within the plate's 2.1.
  for (int i = -2; i <= 2; ++i) {
    body.Box({plateHeight * 0.42f, plateHeight * 0.6f, 0.01f},
             plate + vec3(static_cast<float>(i) * plateHeight * 0.72f, 0, -0.012f), kDark);
  }
}

void BodyModeller::Lamps(float frontZ, float rearZ, float y) {
  const float width = W() * 0.2f, height = std::min(H() * 0.16f, 0.12f);
  // Puts the lamps' outer edges 6 cm inside the drawn tail's sides.
  const float spread = DrawnTailWidth(d) / 2 - 0.06f - width / 2;
  for (float side : {-1.0f, 1.0f}) {
    head.Box({width, height, 0.05f}, {side * spread, y, frontZ + 0.02f}, kHeadLamp);
    tail.Box({width, height, 0.05f}, {side * spread, y, rearZ - 0.02f}, kTailLamp);
    // Dark surrounds, 2.5 cm wider all round; the lamps stand 2 cm proud of them, so they are not
    // buried.
    for (float end : {frontZ, rearZ}) {
      body.Box({width + 0.05f, height + 0.05f, 0.05f}, {side * spread, y, end}, kDark);
    }
    // Sits inboard of the tail lamp with a gap of 2 cm between them.
    body.Box({width * 0.3f, height * 0.8f, 0.05f},
             {side * (spread - width * 0.5f - width * 0.15f - 0.02f), y, rearZ - 0.015f},
             kReverseLamp);
  }
}

void BodyModeller::Livery(float length, const CabinFrame* cabin) {
  // Lifts the stripes just off the paint, so that the two surfaces do not flicker through each
  // other.
  const float skin = 0.006f;
  switch (d.livery.stripes) {
    case Stripes::Racing:
      for (float side : {-1.0f, 1.0f}) {
        body.Box({W() * 0.1f, 0.01f, length}, {side * W() * 0.1f, top() + skin, 0}, accent());
      }
      break;
    case Stripes::Band:
      for (float side : {-1.0f, 1.0f}) {
        // Only along the straight sides, for it would stand off where the hull draws in.
        body.Box({0.01f, H() * 0.16f, std::min(length * 0.9f, 2 * straightSides())},
                 {side * (W() / 2 + skin), top() * 0.3f, 0}, accent());
      }
      break;
    // Adds nothing to the hull; roof stripes are laid below, and only if there is a cabin.
    case Stripes::Roof:
    case Stripes::None:
      break;
  }
  if (cabin) {
    const auto roof = cabin->Roof();
    if (d.livery.stripes == Stripes::Roof) {
      body.Panel(roof, cabin->middle, {0.03f, 0.04f}, {0.97f, 0.96f}, 0.008f, accent());
    } else if (d.livery.stripes == Stripes::Racing) {
      // Two strips either side of the roof's middle line carry on the pair along the hull.
      for (const auto& [from, to] : {std::pair{0.37f, 0.46f}, std::pair{0.54f, 0.63f}}) {
        body.Panel(roof, cabin->middle, {from, 0.0f}, {to, 1.0f}, 0.008f, accent());
      }
    }
  }
  if (d.livery.number > 0) {
    const float size = std::min(H() * 0.6f, 0.5f);
    for (float side : {-1.0f, 1.0f}) {
      // The reading direction turns with the side, so that the number is not mirrored on one of
      // them.
      body.Number(d.livery.number, size, {side * (W() / 2 + 0.02f), 0, 0}, {0, 0, side}, {0, 1, 0});
    }
    if (cabin) {
      const auto roof = cabin->Roof();
      // The mean of the roof's four corners is its middle, whatever the leans; the number lies 2
      // cm above it.
      const vec3 middle = (roof[0] + roof[1] + roof[2] + roof[3]) / 4.0f;
      body.Number(d.livery.number, std::min(size, 0.4f), middle + vec3(0, 0.02f, 0), {1, 0, 0},
                  {0, 0, 1});
    }
  }
}

}  // namespace ringroad
