#include "platform/vehicle/VehicleModel.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/vehicle/BodyModeller.h"

namespace ringroad {
namespace {

using glm::vec3;
using glm::vec4;

void Hatchback(BodyModeller& m) {
  const auto& b = m.d.body;
  const float z = -m.L() / 2 + 0.25f + b.cabinLength / 2;
  m.Hull(m.H(), 0);
  const CabinFrame cabin =
      m.Cabin({b.cabinLength, z, b.cabinHeight, m.W() * 0.86f, m.W() * 0.74f, 0.22f, 0.75f});
  m.Windows(cabin, kGlass);
  // The roof's lip over the big rear window, with the high brake lamp under it.
  const vec3 lip = (cabin.rear[2] + cabin.rear[3]) / 2.0f;
  m.body.Box({m.W() * 0.7f, 0.05f, 0.22f}, lip + vec3(0, 0.02f, -0.04f), m.paint());
  m.tail.Box({m.W() * 0.2f, 0.03f, 0.02f}, lip + vec3(0, -0.02f, -0.16f), kTailLamp);
  m.Rear(-m.L() / 2, -m.H() / 2);
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.4f);
  m.Livery(m.L(), &cabin);
}

void Sedan(BodyModeller& m) {
  const auto& b = m.d.body;
  const float z = -0.05f * m.L();
  m.Hull(m.H(), 0);
  const CabinFrame cabin =
      m.Cabin({b.cabinLength, z, b.cabinHeight, m.W() * 0.84f, m.W() * 0.72f, 0.45f, 0.6f});
  m.Windows(cabin, kGlass);
  // The boot lid and the hood stand a little proud of the hull, so the three boxes read.
  m.body.Box({m.W() * 0.74f, 0.05f, m.L() * 0.2f}, {0, m.top() + 0.02f, -m.L() * 0.38f}, m.paint());
  m.body.Box({m.W() * 0.74f, 0.03f, m.L() * 0.26f}, {0, m.top() + 0.01f, m.L() * 0.34f}, m.paint());
  m.Rear(-m.L() / 2, -m.H() / 2);
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.4f);
  m.Livery(m.L(), &cabin);
}

void Muscle(BodyModeller& m) {
  const auto& b = m.d.body;
  const float z = -0.16f * m.L();
  m.Hull(m.H(), 0);
  const CabinFrame cabin =
      m.Cabin({b.cabinLength, z, b.cabinHeight * 0.9f, m.W() * 0.82f, m.W() * 0.68f, 0.5f, 0.65f});
  m.Windows(cabin, kGlass);
  m.body.Box({m.W() * 0.3f, 0.12f, m.L() * 0.18f}, {0, m.top() + 0.06f, m.L() * 0.22f}, m.accent());
  m.body.Box({m.W() * 0.22f, 0.07f, 0.04f}, {0, m.top() + 0.08f, m.L() * 0.31f}, kDark);
  // A wing on two struts over the tail.
  for (float side : {-1.0f, 1.0f}) {
    m.body.Box({0.05f, 0.22f, 0.08f}, {side * m.W() * 0.35f, m.top() + 0.11f, -m.L() * 0.45f},
               kDark);
  }
  m.body.Bevelled({m.W() * 0.95f, 0.05f, 0.3f}, {0, m.top() + 0.24f, -m.L() * 0.45f}, m.accent(),
                  0.02f, 0.0f);
  // A second pipe beside the one every car has.
  m.body.Disc(0.045f, 0.12f, {-m.W() * 0.28f, -m.H() / 2 + 0.05f, -m.L() / 2 - 0.02f}, {0, 0, 1},
              kSteel, 8);
  m.Rear(-m.L() / 2, -m.H() / 2);
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.35f);
  m.Livery(m.L(), &cabin);
}

// A big truck's underside seen between its tyres: the frame rails, the axles with their
// differentials, and arms and dampers out to each hub.
void Chassis(BodyModeller& m, float bodyBottom) {
  for (float side : {-1.0f, 1.0f}) {
    m.body.Box({0.14f, 0.2f, m.L() * 0.86f}, {side * m.W() * 0.28f, bodyBottom - 0.08f, 0}, kDark);
  }
  for (float end : {-1.0f, 1.0f}) {
    const float hubX = m.d.tuning.track / 2 - m.d.tuning.wheelWidth / 2;
    m.body.Tube(0.08f, {-hubX, m.restingWheelY(), end * m.axle()},
                {hubX, m.restingWheelY(), end * m.axle()}, kSteel);
    m.body.Disc(0.2f, 0.3f, {0, m.restingWheelY(), end * m.axle()}, {0, 0, 1}, kDark, 10);
    for (float side : {-1.0f, 1.0f}) {
      const vec3 hub{side * hubX, m.restingWheelY(), end * m.axle()};
      m.body.Tube(0.07f, {side * m.W() * 0.2f, bodyBottom, end * m.axle() * 0.8f}, hub, kSteel);
      m.body.Tube(0.06f, {side * m.W() * 0.38f, m.top() * 0.4f, end * m.axle()},
                  hub + vec3(-side * 0.15f, 0.1f, 0), m.accent());
    }
  }
}

// A cab at the front and an open bed with rails behind it; raised, a monster truck's small
// body high on its tyres.
void Pickup(BodyModeller& m, bool raised) {
  const auto& b = m.d.body;
  const float cabZ = m.L() / 2 - 0.35f * m.L() + b.cabinLength * 0.1f;
  // A raised body is thinner than its box, so that its axles show beneath it.
  const float hullHeight = m.H() * (raised ? 0.7f : 1.0f);
  const float hullBottom = m.top() - hullHeight;
  m.Hull(hullHeight, hullBottom + hullHeight / 2);
  const CabinFrame cabin = m.Cabin(
      {b.cabinLength * 0.8f, cabZ, b.cabinHeight, m.W() * 0.88f, m.W() * 0.8f, 0.06f, 0.45f});
  m.Windows(cabin, kGlass);
  const float bedFront = cabZ - b.cabinLength * 0.4f, bedBack = -m.L() / 2;
  // The bed's floor and walls follow the hull's sides where they draw in over the tail.
  std::vector<float> stations = {bedBack};
  if (-m.straightSides() > bedBack && -m.straightSides() < bedFront) {
    stations.push_back(-m.straightSides());
  }
  stations.push_back(bedFront);
  std::vector<std::vector<vec3>> floor;
  for (float z : stations) {
    const float x = m.HullHalfWidth(z) * 0.9f;
    floor.push_back({vec3(-x, m.top(), z), vec3(x, m.top(), z), vec3(x, m.top() + 0.02f, z),
                     vec3(-x, m.top() + 0.02f, z)});
  }
  m.body.Loft(std::move(floor), kDark);
  const float wall = 0.07f, inset = 0.05f + wall / 2;
  for (float side : {-1.0f, 1.0f}) {
    const auto rail = [&](float z, float y) {
      return vec3(side * (m.HullHalfWidth(z) - inset), y, z);
    };
    std::vector<std::vector<vec3>> rings;
    for (float z : stations) {
      rings.push_back({rail(z, m.top()) - vec3(side * wall / 2, 0, 0),
                       rail(z, m.top()) + vec3(side * wall / 2, 0, 0),
                       rail(z, m.top() + 0.3f) + vec3(side * wall / 2, 0, 0),
                       rail(z, m.top() + 0.3f) - vec3(side * wall / 2, 0, 0)});
    }
    m.body.Loft(std::move(rings), m.paint());
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
      const float from = std::max(stations[i], bedBack + 0.1f);
      const float to = std::min(stations[i + 1], bedFront - 0.05f);
      m.body.Tube(0.025f, rail(from, m.top() + 0.42f), rail(to, m.top() + 0.42f), kSteel);
    }
    for (float at : {bedBack + 0.1f, bedFront - 0.05f}) {
      m.body.Tube(0.025f, rail(at, m.top() + 0.3f), rail(at, m.top() + 0.42f), kSteel);
    }
  }
  // The tailgate, with its handle and the high brake lamp on the cab above it.
  m.body.Box({2 * m.HullHalfWidth(bedBack) - 0.1f, 0.3f, 0.07f},
             {0, m.top() + 0.15f, bedBack + 0.05f}, m.paint());
  m.body.Box({0.3f, 0.05f, 0.02f}, {0, m.top() + 0.22f, bedBack + 0.005f}, kDark);
  m.tail.Box({m.W() * 0.2f, 0.04f, 0.02f},
             (cabin.rear[2] + cabin.rear[3]) / 2.0f + vec3(0, -0.04f, -0.02f), kTailLamp);
  if (raised) {
    Chassis(m, hullBottom);
    const float roof = m.top() + b.cabinHeight + 0.04f;
    m.body.Box({m.W() * 0.7f, 0.1f, 0.14f}, {0, roof + 0.08f, cabZ + b.cabinLength * 0.3f}, kDark);
    for (float x = -0.3f; x <= 0.31f; x += 0.2f) {
      m.head.Box({0.12f, 0.08f, 0.03f},
                 {x * m.W(), roof + 0.08f, cabZ + b.cabinLength * 0.3f + 0.08f}, kHeadLamp);
    }
  }
  m.Rear(-m.L() / 2, hullBottom);
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() - hullHeight * 0.3f);
  m.Livery(m.L(), &cabin);
}

// Open top with a roll bar, a windscreen and the spare wheel on the back, which carries the
// racing number if there is one.
void Jeep(BodyModeller& m) {
  const auto& b = m.d.body;
  const float z = -0.1f * m.L();
  m.Hull(m.H(), 0);
  const float front = z + b.cabinLength / 2, back = z - b.cabinLength / 2;
  const std::array<vec3, 4> screen = {vec3(-m.W() * 0.45f, m.top(), front),
                                      vec3(m.W() * 0.45f, m.top(), front),
                                      vec3(m.W() * 0.45f, m.top() + b.cabinHeight, front - 0.12f),
                                      vec3(-m.W() * 0.45f, m.top() + b.cabinHeight, front - 0.12f)};
  m.body.Loft({{screen.begin(), screen.end()},
               {screen[0] + vec3(0, 0, 0.05f), screen[1] + vec3(0, 0, 0.05f),
                screen[2] + vec3(0, 0, 0.05f), screen[3] + vec3(0, 0, 0.05f)}},
              m.paint());
  const vec3 inside{0, m.top(), z};
  m.body.Panel(screen, inside, {0.06f, 0.1f}, {0.94f, 0.88f}, 0.012f, kGlass);
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * m.W() * 0.42f;
    m.body.Tube(0.04f, {x, m.top(), back}, {x, m.top() + b.cabinHeight * 1.1f, back}, kDark);
    m.body.Box({m.W() * 0.32f, 0.35f, 0.4f}, {side * m.W() * 0.22f, m.top() + 0.17f, z}, kDark);
  }
  m.body.Tube(0.04f, {-m.W() * 0.42f, m.top() + b.cabinHeight * 1.1f, back},
              {m.W() * 0.42f, m.top() + b.cabinHeight * 1.1f, back}, kDark);
  const float r = m.d.tuning.wheelRadius * 0.9f;
  const vec3 spare{0, m.top() * 0.3f + 0.1f, -m.L() / 2 - 0.14f};
  m.body.Tyre(r, 0.22f, spare, {0, 0, 1}, kTyreTread, kTyreWall);
  m.body.Disc(r * 0.62f, 0.24f, spare, {0, 0, 1}, m.accent(), 10);
  if (m.d.livery.number > 0) {
    m.body.Number(m.d.livery.number, r * 0.7f, spare - vec3(0, 0, 0.125f), {1, 0, 0}, {0, 1, 0});
  }
  m.body.Box({m.W() * 0.9f, 0.08f, 0.08f}, {0, m.top() * 0.1f, m.L() / 2 + 0.15f}, kDark);
  m.Rear(-m.L() / 2, -m.H() / 2, false);
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.45f);
  m.Livery(m.L(), nullptr);
}

// Tall flat sides: a van's load box, or a bus's length with a band of windows.
void Van(BodyModeller& m, bool bus) {
  const auto& b = m.d.body;
  m.Hull(m.H(), 0);
  const float length = m.L() * (bus ? 0.97f : 0.8f);
  const float z = bus ? 0 : -m.L() * 0.09f;
  const float height = b.cabinHeight;
  const float width = m.W() * 0.96f;
  m.body.Bevelled({width, height + 0.02f, length}, {0, m.top() + height / 2 - 0.01f, z}, m.paint(),
                  std::min(0.15f, height * 0.25f), 0.0f);
  const float band = height * (bus ? 0.5f : 0.42f);
  const float bandY = m.top() + height - band / 2 - height * 0.1f;
  if (bus) {
    m.body.Box({width + 0.01f, band, length * 0.94f}, {0, bandY, z}, kGlass);
    for (float at = -length / 2 + 0.8f; at < length / 2 - 0.5f; at += 1.1f) {
      m.body.Box({width + 0.015f, band, 0.1f}, {0, bandY, z + at}, m.paint());
    }
  } else {
    for (float side : {-1.0f, 1.0f}) {
      m.body.Box({0.01f, band, length * 0.22f}, {side * width / 2, bandY, z + length * 0.36f},
                 kGlass);
    }
  }
  // The ends of the box, each a face for its windows: a windscreen, the rear doors' two panes.
  const float w = width / 2 - 0.02f, y0 = bandY - band / 2, y1 = bandY + band / 2;
  const vec3 inside{0, bandY, z};
  for (float end : {-1.0f, 1.0f}) {
    const float at = z + end * (length / 2 + 0.002f);
    const std::array<vec3, 4> face = {vec3(-w, y0, at), vec3(w, y0, at), vec3(w, y1, at),
                                      vec3(-w, y1, at)};
    const float seam = end < 0 ? 0.03f : 0.0f;
    m.body.Panel(face, inside, {0.04f, 0.0f}, {0.5f - seam, 1.0f}, 0.012f, kGlass);
    m.body.Panel(face, inside, {0.5f + seam, 0.0f}, {0.96f, 1.0f}, 0.012f, kGlass);
    m.body.Panel(face, inside, {0.06f, 0.78f}, {0.94f, 0.88f}, 0.018f, kGlassEdge);
  }
  m.Rear(-m.L() / 2, -m.H() / 2);
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.4f);
  m.Livery(length, nullptr);
}

// A sedan made for crashing: bare window openings crossed by the roll cage, armour plates
// bolted on, dents.
void Derby(BodyModeller& m) {
  const auto& b = m.d.body;
  const float z = -0.08f * m.L();
  m.Hull(m.H(), 0);
  const CabinFrame cabin =
      m.Cabin({b.cabinLength, z, b.cabinHeight, m.W() * 0.84f, m.W() * 0.76f, 0.3f, 0.45f});
  m.Windows(cabin, kDark);
  // The cage shows in every opening: a cross in the back and front, a bar along each side.
  const auto out = [&cabin](const vec3& corner) {
    return corner + (corner - cabin.middle) * 0.04f;
  };
  for (const auto& end : {cabin.rear, cabin.front}) {
    m.body.Tube(0.04f, out(end[0]), out(end[2]), kSteel);
    m.body.Tube(0.04f, out(end[1]), out(end[3]), kSteel);
  }
  for (float side : {-1.0f, 1.0f}) {
    const auto face = cabin.Side(side);
    m.body.Tube(0.035f, out(glm::mix(face[0], face[3], 0.5f)),
                out(glm::mix(face[1], face[2], 0.5f)), kSteel);
    // Plates bolted on beside the doors, one of them knocked askew; the rear one ends over the
    // axle, so that from behind it hides none of the tyre.
    const Quaternion askew = glm::angleAxis(side * 0.08f, vec3(1, 0, 0));
    m.body.Box({0.03f, m.H() * 0.6f, m.L() * 0.22f}, {side * (m.W() / 2 + 0.02f), 0, m.L() * 0.26f},
               kSteel, side > 0 ? askew : Quaternion(1, 0, 0, 0));
    const float plateFront = m.L() * 0.18f;
    m.body.Box({0.03f, m.H() * 0.6f, m.axle() - plateFront},
               {side * (m.W() / 2 + 0.02f), 0, -(m.axle() + plateFront) / 2}, kSteel);
    for (float bolt : {-0.08f, 0.08f}) {
      m.body.Box({0.05f, 0.05f, 0.05f},
                 {side * (m.W() / 2 + 0.035f), m.H() * 0.22f, m.L() * (0.26f + bolt)}, kDark);
    }
  }
  // A dent in the hood: a slab of it pushed down at an angle.
  m.body.Box({m.W() * 0.4f, 0.05f, m.L() * 0.14f}, {m.W() * 0.2f, m.top() - 0.005f, m.L() * 0.3f},
             m.paint() * 0.8f + vec4(0, 0, 0, 0.2f), glm::angleAxis(0.12f, vec3(0, 0, 1)));
  m.Rear(-m.L() / 2, -m.H() / 2);
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.4f);
  m.Livery(m.L(), &cabin);
}

// A motorbike: frame, fork down to the front axle, tank, seat, engine and swingarm, and a tail
// with its lamp and plate over a mudguard; the body box is only the collider.
void Bike(BodyModeller& m) {
  const auto& b = m.d.body;
  const float cabinZ = -0.1f * m.L();
  const float seatTop = m.top() + b.cabinHeight;
  const float seatZ = cabinZ - b.cabinLength / 2 + 0.12f;
  const float r = m.d.tuning.wheelRadius, tyre = m.d.tuning.wheelWidth;
  const vec3 head{0, seatTop + 0.12f, cabinZ + b.cabinLength / 2 + 0.1f};
  const vec3 pivot{0, m.wheelY() + 0.2f, -m.axle() * 0.35f};
  m.body.Box({m.W() * 0.75f, 0.08f, 0.5f}, {0, seatTop - 0.04f, seatZ - 0.05f}, kDark);
  m.body.Box({m.W() * 0.85f, 0.24f, 0.45f}, {0, seatTop - 0.06f, seatZ + 0.42f}, m.paint());
  m.body.Box({m.W() * 0.7f, 0.32f, 0.45f}, {0, m.wheelY() + 0.32f, 0.05f}, kSteel);
  m.body.Tube(0.04f, head, pivot, m.accent());
  m.body.Tube(0.035f, {0, seatTop - 0.1f, seatZ - 0.25f}, pivot, m.accent());
  for (float side : {-1.0f, 1.0f}) {
    m.body.Tube(0.03f, head + vec3(side * 0.09f, 0, 0), {side * 0.09f, m.wheelY(), m.axle()}, kRim);
    m.body.Tube(0.03f, pivot + vec3(side * 0.1f, 0, 0), {side * 0.1f, m.wheelY(), -m.axle()},
                kSteel);
  }
  m.body.Disc(0.04f, 0.3f, {0.15f, m.wheelY() + 0.12f, -m.axle() * 0.6f}, {0, 0.3f, -1}, kSteel, 8);
  // Mudguards: a short one over the front tyre, and one hugging the rear tyre from above it round
  // to behind it, where the tail's plate hangs.
  for (const auto& [end, from, to] :
       {std::tuple{1.0f, -0.35f, 0.45f}, std::tuple{-1.0f, -0.32f, 0.12f}}) {
    const vec3 hub{0, m.wheelY(), end * m.axle()};
    std::vector<std::vector<vec3>> rings;
    for (int i = 0; i <= 4; ++i) {
      const float angle = glm::pi<float>() * glm::mix(from, to, static_cast<float>(i) / 4);
      const vec3 out{0, std::cos(angle), std::sin(angle)};
      const float x = tyre / 2 + 0.025f;
      rings.push_back(
          {hub + vec3(-x, 0, 0) + out * (r + 0.03f), hub + vec3(x, 0, 0) + out * (r + 0.03f),
           hub + vec3(x, 0, 0) + out * (r + 0.06f), hub + vec3(-x, 0, 0) + out * (r + 0.06f)});
    }
    m.body.Loft(std::move(rings), m.paint());
  }
  // The tail rises behind the seat to the lamp, with the plate on a bracket below it.
  const vec3 tailEnd{0, seatTop + 0.02f, seatZ - 0.42f};
  m.body.Loft({{tailEnd + vec3(-0.05f, -0.04f, 0), tailEnd + vec3(0.05f, -0.04f, 0),
                tailEnd + vec3(0.05f, 0.04f, 0), tailEnd + vec3(-0.05f, 0.04f, 0)},
               {vec3(-m.W() * 0.35f, seatTop - 0.12f, seatZ - 0.1f),
                vec3(m.W() * 0.35f, seatTop - 0.12f, seatZ - 0.1f),
                vec3(m.W() * 0.35f, seatTop - 0.02f, seatZ - 0.1f),
                vec3(-m.W() * 0.35f, seatTop - 0.02f, seatZ - 0.1f)}},
              m.paint());
  m.tail.Box({0.14f, 0.06f, 0.03f}, tailEnd + vec3(0, 0, -0.015f), kTailLamp);
  m.body.Box({0.03f, 0.2f, 0.03f}, tailEnd + vec3(0, -0.14f, -0.02f), kDark);
  m.body.Box({0.2f, 0.12f, 0.015f}, tailEnd + vec3(0, -0.22f, -0.04f), kPlate);
  m.head.Disc(0.09f, 0.05f, head + vec3(0, -0.05f, 0.1f), {0, 0, 1}, kHeadLamp);
}

}  // namespace

VehicleModel BuildVehicleModel(const VehicleDefinition& definition) {
  BodyModeller m{definition, {}, {}, {}};
  switch (definition.body.style) {
    case BodyStyle::Hatchback:
      Hatchback(m);
      break;
    case BodyStyle::Sedan:
      Sedan(m);
      break;
    case BodyStyle::Muscle:
      Muscle(m);
      break;
    case BodyStyle::Pickup:
      Pickup(m, false);
      break;
    case BodyStyle::Monster:
      Pickup(m, true);
      break;
    case BodyStyle::Jeep:
      Jeep(m);
      break;
    case BodyStyle::Van:
      Van(m, false);
      break;
    case BodyStyle::Bus:
      Van(m, true);
      break;
    case BodyStyle::Derby:
      Derby(m);
      break;
    case BodyStyle::Bike:
      Bike(m);
      break;
  }
  return {m.body.Build(), m.head.Build(), m.tail.Build()};
}

std::shared_ptr<Mesh> BuildWheelModel(const VehicleDefinition& d, float side) {
  const float radius = d.tuning.wheelRadius, width = d.tuning.wheelWidth;
  const bool monster = d.body.style == BodyStyle::Monster;
  const bool bike = d.body.style == BodyStyle::Bike;
  const vec4 rim = d.body.style == BodyStyle::Derby ? d.trimColour : kRim;
  ModelKit kit;
  const vec3 axle(1, 0, 0);
  const vec3 at(side * WheelOffset(d), 0, 0);
  kit.Tyre(radius * (monster ? 0.9f : 1.0f), width, at, axle, kTyreTread, kTyreWall);
  kit.Disc(radius * 0.62f, width * 1.02f, at, axle, rim, 12);
  kit.Disc(radius * 0.2f, width * 1.1f, at, axle, kDark, 8);
  const int spokes = bike ? 6 : 3;
  for (int i = 0; i < spokes; ++i) {
    const float angle = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(spokes);
    kit.Box({width * 1.06f, radius * (bike ? 0.05f : 0.14f), radius * (bike ? 1.8f : 1.15f)}, at,
            bike ? kRim : kSteel, glm::angleAxis(angle, axle));
  }
  if (monster) {
    constexpr int kTreads = 14;
    for (int i = 0; i < kTreads; ++i) {
      const float angle = 2 * glm::pi<float>() * static_cast<float>(i) / kTreads;
      const Quaternion turn = glm::angleAxis(angle, axle);
      kit.Box({width * 1.04f, radius * 0.16f, radius * 0.3f},
              at + turn * vec3(0, radius * 0.93f, 0), kTyreTread, turn);
    }
  }
  return kit.Build();
}

}  // namespace ringroad
