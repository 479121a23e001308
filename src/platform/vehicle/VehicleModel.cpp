#include "platform/vehicle/VehicleModel.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/vehicle/ModelKit.h"

namespace ringroad {
namespace {

using glm::vec3;
using glm::vec4;

const vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};
const vec4 kGlass{0.12f, 0.16f, 0.22f, 1.0f};
const vec4 kGlassEdge{0.32f, 0.38f, 0.46f, 1.0f};
const vec4 kRim{0.72f, 0.74f, 0.78f, 1.0f};
const vec4 kSteel{0.42f, 0.44f, 0.47f, 1.0f};
const vec4 kDark{0.1f, 0.1f, 0.11f, 1.0f};
const vec4 kHeadLamp{1.0f, 0.95f, 0.75f, 1.0f};
const vec4 kTailLamp{0.85f, 0.06f, 0.05f, 1.0f};

// Everything a style's modeller needs: the body's box, where the wheels are, and the kits.
struct Modeller {
  const VehicleDefinition& d;
  ModelKit body, head, tail;

  float W() const { return d.body.width; }
  float H() const { return d.body.height; }
  float L() const { return d.body.length; }
  float top() const { return d.body.height / 2; }
  float axle() const { return d.tuning.wheelbase / 2; }
  float wheelY() const { return -d.body.height / 2; }  // wheel centres, in the body's frame
  vec4 paint() const { return d.bodyColour; }
  vec4 accent() const { return d.trimColour; }

  // The lower body with bumpers and dark wheel arches along its sides.
  void Hull(float length, float z, float height, float y) {
    body.Box({W(), height, length}, {0, y, z}, paint());
    for (float end : {-1.0f, 1.0f}) {
      body.Box({W() * 1.02f, height * 0.35f, 0.22f}, {0, y - height * 0.25f, z + end * length / 2},
               accent());
    }
    const float arch = d.tuning.wheelRadius * 1.15f;
    for (float side : {-1.0f, 1.0f}) {
      for (float end : {-1.0f, 1.0f}) {
        body.Box({0.02f, arch, arch * 1.7f},
                 {side * W() / 2, y - height / 2 + arch / 2 - 0.05f, end * axle()}, kDark);
      }
    }
  }

  // A glass cabin with a painted roof and a lighter edge along the windows' top.
  void Cabin(float length, float z, float height, float width, bool roof = true) {
    const float y = top() + height / 2;
    body.Box({width, height, length}, {0, y, z}, kGlass);
    body.Box({width * 1.01f, 0.04f, length * 0.96f}, {0, top() + height * 0.85f, z}, kGlassEdge);
    if (roof) {
      const vec4 roofPaint = d.livery.stripes == Stripes::Roof ? accent() : paint();
      body.Box({width * 1.02f, 0.07f, length * 0.92f}, {0, top() + height, z}, roofPaint);
    }
  }

  void Lamps(float frontZ, float rearZ, float y, float spread) {
    for (float side : {-1.0f, 1.0f}) {
      head.Box({W() * 0.18f, H() * 0.18f, 0.05f}, {side * spread, y, frontZ + 0.02f}, kHeadLamp);
      tail.Box({W() * 0.16f, H() * 0.16f, 0.05f}, {side * spread, y, rearZ - 0.02f}, kTailLamp);
    }
  }

  void Livery(float length, float roofY, float roofLength, float roofZ) {
    const float skin = 0.006f;
    switch (d.livery.stripes) {
      case Stripes::Racing:
        for (float side : {-1.0f, 1.0f}) {
          body.Box({W() * 0.1f, 0.01f, length}, {side * W() * 0.1f, top() + skin, 0}, accent());
          if (roofLength > 0) {
            body.Box({W() * 0.1f, 0.01f, roofLength * 0.9f},
                     {side * W() * 0.1f, roofY + 0.04f, roofZ}, accent());
          }
        }
        break;
      case Stripes::Band:
        for (float side : {-1.0f, 1.0f}) {
          body.Box({0.01f, H() * 0.16f, length * 0.9f}, {side * (W() / 2 + skin), top() * 0.3f, 0},
                   accent());
        }
        break;
      case Stripes::Roof:
      case Stripes::None:
        break;
    }
    if (d.livery.number > 0) {
      const float size = std::min(H() * 0.6f, 0.5f);
      for (float side : {-1.0f, 1.0f}) {
        body.Number(d.livery.number, size, {side * (W() / 2 + 0.02f), 0, 0}, {0, 0, side},
                    {0, 1, 0});
      }
      if (roofLength > 0) {
        body.Number(d.livery.number, size, {0, roofY + 0.05f, roofZ}, {1, 0, 0}, {0, 0, 1});
      }
    }
  }
};

void Hatchback(Modeller& m) {
  const auto& b = m.d.body;
  const float z = -m.L() / 2 + 0.2f + b.cabinLength / 2;
  m.Hull(m.L(), 0, m.H(), 0);
  m.Cabin(b.cabinLength, z, b.cabinHeight, m.W() * 0.86f);
  m.body.Box({m.W() * 0.8f, 0.05f, 0.18f},
             {0, m.top() + b.cabinHeight + 0.02f, z - b.cabinLength / 2},
             m.paint());  // the roof's lip over the big rear window
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.4f, m.W() * 0.34f);
  m.Livery(m.L(), m.top() + b.cabinHeight, b.cabinLength, z);
}

void Sedan(Modeller& m) {
  const auto& b = m.d.body;
  const float z = -0.05f * m.L();
  m.Hull(m.L(), 0, m.H(), 0);
  m.Cabin(b.cabinLength, z, b.cabinHeight, m.W() * 0.84f);
  // The boot lid and the hood stand a little proud of the hull, so the three boxes read.
  m.body.Box({m.W() * 0.9f, 0.05f, m.L() * 0.2f}, {0, m.top() + 0.02f, -m.L() * 0.38f}, m.paint());
  m.body.Box({m.W() * 0.9f, 0.03f, m.L() * 0.26f}, {0, m.top() + 0.01f, m.L() * 0.34f}, m.paint());
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.4f, m.W() * 0.35f);
  m.Livery(m.L(), m.top() + b.cabinHeight, b.cabinLength, z);
}

void Muscle(Modeller& m) {
  const auto& b = m.d.body;
  const float z = -0.16f * m.L();
  m.Hull(m.L(), 0, m.H(), 0);
  m.Cabin(b.cabinLength, z, b.cabinHeight * 0.9f, m.W() * 0.82f);
  m.body.Box({m.W() * 0.3f, 0.12f, m.L() * 0.18f}, {0, m.top() + 0.06f, m.L() * 0.22f}, m.accent());
  m.body.Box({m.W() * 0.22f, 0.07f, 0.04f}, {0, m.top() + 0.08f, m.L() * 0.31f}, kDark);
  // A wing on two struts over the tail.
  for (float side : {-1.0f, 1.0f}) {
    m.body.Box({0.05f, 0.22f, 0.08f}, {side * m.W() * 0.35f, m.top() + 0.11f, -m.L() * 0.45f},
               kDark);
  }
  m.body.Box({m.W() * 0.95f, 0.05f, 0.3f}, {0, m.top() + 0.24f, -m.L() * 0.45f}, m.accent());
  for (float side : {-1.0f, 1.0f}) {
    m.body.Disc(0.06f, 0.25f, {side * m.W() * 0.3f, -m.top() * 0.5f, -m.L() / 2 - 0.1f}, {0, 0, 1},
                kSteel, 8);
  }
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.35f, m.W() * 0.38f);
  m.Livery(m.L(), m.top() + b.cabinHeight * 0.9f, b.cabinLength, z);
}

// A cab at the front and an open bed with rails behind it.
void Pickup(Modeller& m, bool raised) {
  const auto& b = m.d.body;
  const float cabZ = m.L() / 2 - 0.35f * m.L() + b.cabinLength * 0.1f;
  m.Hull(m.L(), 0, m.H(), 0);
  m.Cabin(b.cabinLength * 0.8f, cabZ, b.cabinHeight, m.W() * 0.88f);
  const float bedFront = cabZ - b.cabinLength * 0.4f, bedBack = -m.L() / 2;
  const float bedLength = bedFront - bedBack, bedZ = (bedFront + bedBack) / 2;
  m.body.Box({m.W() * 0.9f, 0.02f, bedLength * 0.95f}, {0, m.top() + 0.01f, bedZ}, kDark);
  for (float side : {-1.0f, 1.0f}) {
    m.body.Box({0.07f, 0.3f, bedLength}, {side * (m.W() / 2 - 0.035f), m.top() + 0.15f, bedZ},
               m.paint());
    m.body.Tube(0.025f, {side * (m.W() / 2 - 0.035f), m.top() + 0.42f, bedBack + 0.1f},
                {side * (m.W() / 2 - 0.035f), m.top() + 0.42f, bedFront - 0.05f}, kSteel);
    for (float at : {bedBack + 0.1f, bedFront - 0.05f}) {
      m.body.Tube(0.025f, {side * (m.W() / 2 - 0.035f), m.top() + 0.3f, at},
                  {side * (m.W() / 2 - 0.035f), m.top() + 0.42f, at}, kSteel);
    }
  }
  m.body.Box({m.W(), 0.3f, 0.07f}, {0, m.top() + 0.15f, bedBack + 0.035f}, m.paint());
  if (raised) {
    // Flared fenders over the big tyres, a light bar on the cab, and the tyres hanging on
    // visible arms and dampers below the small body.
    const float r = m.d.tuning.wheelRadius, tyre = m.d.tuning.wheelWidth;
    for (float side : {-1.0f, 1.0f}) {
      for (float end : {-1.0f, 1.0f}) {
        m.body.Box({tyre * 1.15f, 0.08f, r * 1.5f},
                   {side * m.d.tuning.track / 2, m.wheelY() + r + 0.08f, end * m.axle()},
                   m.paint());
      }
    }
    const float roof = m.top() + b.cabinHeight + 0.04f;
    m.body.Box({m.W() * 0.7f, 0.1f, 0.14f}, {0, roof + 0.08f, cabZ + b.cabinLength * 0.3f}, kDark);
    for (float x = -0.3f; x <= 0.31f; x += 0.2f) {
      m.head.Box({0.12f, 0.08f, 0.03f},
                 {x * m.W(), roof + 0.08f, cabZ + b.cabinLength * 0.3f + 0.08f}, kHeadLamp);
    }
    for (float side : {-1.0f, 1.0f}) {
      for (float end : {-1.0f, 1.0f}) {
        const vec3 hub{side * (m.d.tuning.track / 2 - m.d.tuning.wheelWidth / 2), m.wheelY(),
                       end * m.axle()};
        m.body.Tube(0.07f, {side * m.W() * 0.2f, -m.top(), end * m.axle() * 0.8f}, hub, kSteel);
        m.body.Tube(0.06f, {side * m.W() * 0.38f, m.top() * 0.4f, end * m.axle()},
                    hub + vec3(-side * 0.15f, 0.1f, 0), m.accent());
      }
    }
  }
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.3f, m.W() * 0.36f);
  m.Livery(m.L(), m.top() + b.cabinHeight, b.cabinLength * 0.8f, cabZ);
}

// Open top with a roll bar, a windscreen and the spare wheel on the back.
void Jeep(Modeller& m) {
  const auto& b = m.d.body;
  const float z = -0.1f * m.L();
  m.Hull(m.L(), 0, m.H(), 0);
  const float front = z + b.cabinLength / 2, back = z - b.cabinLength / 2;
  m.body.Box({m.W() * 0.9f, b.cabinHeight, 0.05f}, {0, m.top() + b.cabinHeight / 2, front}, kGlass);
  m.body.Box({m.W() * 0.92f, 0.05f, 0.08f}, {0, m.top() + b.cabinHeight, front}, m.paint());
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * m.W() * 0.42f;
    m.body.Tube(0.04f, {x, m.top(), back}, {x, m.top() + b.cabinHeight * 1.1f, back}, kDark);
    m.body.Box({m.W() * 0.32f, 0.35f, 0.4f}, {side * m.W() * 0.22f, m.top() + 0.17f, z}, kDark);
  }
  m.body.Tube(0.04f, {-m.W() * 0.42f, m.top() + b.cabinHeight * 1.1f, back},
              {m.W() * 0.42f, m.top() + b.cabinHeight * 1.1f, back}, kDark);
  const float r = m.d.tuning.wheelRadius * 0.9f;
  m.body.Disc(r, 0.22f, {0, m.top() * 0.2f + 0.1f, -m.L() / 2 - 0.12f}, {0, 0, 1}, kTyre);
  m.body.Disc(r * 0.55f, 0.24f, {0, m.top() * 0.2f + 0.1f, -m.L() / 2 - 0.12f}, {0, 0, 1},
              m.accent(), 8);
  m.body.Box({m.W() * 0.9f, 0.08f, 0.08f}, {0, m.top() * 0.1f, m.L() / 2 + 0.15f}, kDark);
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.45f, m.W() * 0.38f);
  m.Livery(m.L(), 0, 0, 0);
}

// Tall flat sides: a van's load box, or a bus's length with a band of windows.
void Van(Modeller& m, bool bus) {
  const auto& b = m.d.body;
  m.Hull(m.L(), 0, m.H(), 0);
  const float length = m.L() * (bus ? 0.97f : 0.8f);
  const float z = bus ? 0 : -m.L() * 0.09f;
  const float height = b.cabinHeight;
  const float y = m.top() + height / 2;
  m.body.Box({m.W() * 0.96f, height, length}, {0, y, z}, m.paint());
  const float band = height * (bus ? 0.5f : 0.42f);
  const float bandY = m.top() + height - band / 2 - height * 0.1f;
  if (bus) {
    m.body.Box({m.W() * 0.97f, band, length * 0.94f}, {0, bandY, z}, kGlass);
    for (float at = -length / 2 + 0.8f; at < length / 2 - 0.5f; at += 1.1f) {
      m.body.Box({m.W() * 0.975f, band, 0.1f}, {0, bandY, z + at}, m.paint());
    }
  } else {
    for (float side : {-1.0f, 1.0f}) {
      m.body.Box({0.01f, band, length * 0.22f}, {side * m.W() * 0.485f, bandY, z + length * 0.36f},
                 kGlass);
    }
  }
  m.body.Box({m.W() * 0.9f, band, 0.02f}, {0, bandY, z + length / 2 + 0.005f}, kGlass);
  m.body.Box({m.W() * 0.8f, band * 0.8f, 0.02f}, {0, bandY, z - length / 2 - 0.005f}, kGlass);
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.4f, m.W() * 0.38f);
  m.Livery(length, m.top() + height, 0, 0);
}

// A sedan made for crashing: no glass, a roll cage, armour plates bolted on, dents.
void Derby(Modeller& m) {
  const auto& b = m.d.body;
  const float z = -0.08f * m.L();
  m.Hull(m.L(), 0, m.H(), 0);
  const float y0 = m.top(), y1 = m.top() + b.cabinHeight;
  m.body.Box({m.W() * 0.8f, b.cabinHeight * 0.9f, b.cabinLength * 0.95f},
             {0, y0 + b.cabinHeight * 0.45f, z}, kDark);
  const vec4 roofPaint = m.d.livery.stripes == Stripes::Roof ? m.accent() : m.paint();
  m.body.Box({m.W() * 0.86f, 0.07f, b.cabinLength * 0.9f}, {0, y1, z}, roofPaint);
  for (float side : {-1.0f, 1.0f}) {
    for (float end : {-1.0f, 1.0f}) {
      const vec3 foot{side * m.W() * 0.43f, y0, z + end * b.cabinLength / 2};
      m.body.Tube(0.045f, foot, foot + vec3(0, b.cabinHeight, 0), kSteel);
    }
    m.body.Tube(0.045f, {side * m.W() * 0.43f, y1, z - b.cabinLength / 2},
                {side * m.W() * 0.43f, y1, z + b.cabinLength / 2}, kSteel);
    // Plates bolted over the doors, one of them knocked askew.
    const Quaternion askew = glm::angleAxis(side * 0.08f, vec3(1, 0, 0));
    m.body.Box({0.03f, m.H() * 0.6f, m.L() * 0.22f}, {side * (m.W() / 2 + 0.02f), 0, m.L() * 0.26f},
               kSteel, side > 0 ? askew : Quaternion(1, 0, 0, 0));
    m.body.Box({0.03f, m.H() * 0.6f, m.L() * 0.2f}, {side * (m.W() / 2 + 0.02f), 0, -m.L() * 0.3f},
               kSteel);
    for (float bolt : {-0.08f, 0.08f}) {
      m.body.Box({0.05f, 0.05f, 0.05f},
                 {side * (m.W() / 2 + 0.035f), m.H() * 0.22f, m.L() * (0.26f + bolt)}, kDark);
    }
  }
  m.body.Tube(0.045f, {-m.W() * 0.43f, y1, z}, {m.W() * 0.43f, y1, z}, kSteel);
  // A dent in the hood: a slab of it pushed down at an angle.
  m.body.Box({m.W() * 0.4f, 0.05f, m.L() * 0.14f}, {m.W() * 0.2f, m.top() - 0.005f, m.L() * 0.3f},
             m.paint() * 0.8f + vec4(0, 0, 0, 0.2f), glm::angleAxis(0.12f, vec3(0, 0, 1)));
  m.Lamps(m.L() / 2, -m.L() / 2, m.top() * 0.4f, m.W() * 0.35f);
  m.Livery(m.L(), y1, b.cabinLength * 0.9f, z);
}

// A motorbike: frame, fork down to the front axle, tank, seat, engine and swingarm; the body box
// is only the collider.
void Bike(Modeller& m) {
  const auto& b = m.d.body;
  const float cabinZ = -0.1f * m.L();
  const float seatTop = m.top() + b.cabinHeight;
  const float seatZ = cabinZ - b.cabinLength / 2 + 0.12f;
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
  m.body.Box({m.W() * 0.9f, 0.04f, 0.4f},
             {0, m.wheelY() + m.d.tuning.wheelRadius + 0.06f, m.axle()},
             m.paint());  // the front mudguard
  m.head.Disc(0.09f, 0.05f, head + vec3(0, -0.05f, 0.1f), {0, 0, 1}, kHeadLamp);
  m.tail.Box({0.12f, 0.05f, 0.03f}, {0, seatTop - 0.02f, seatZ - 0.32f}, kTailLamp);
}

}  // namespace

VehicleModel BuildVehicleModel(const VehicleDefinition& definition) {
  Modeller m{definition, {}, {}, {}};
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

std::shared_ptr<Mesh> BuildWheelModel(const VehicleDefinition& d) {
  const float radius = d.tuning.wheelRadius, width = d.tuning.wheelWidth;
  const bool monster = d.body.style == BodyStyle::Monster;
  const bool bike = d.body.style == BodyStyle::Bike;
  const vec4 rim = d.body.style == BodyStyle::Derby ? d.trimColour : kRim;
  ModelKit kit;
  const vec3 axle(1, 0, 0);
  kit.Disc(radius * (monster ? 0.9f : 1.0f), width, {0, 0, 0}, axle, kTyre, 16);
  kit.Disc(radius * 0.62f, width * 1.02f, {0, 0, 0}, axle, rim, 12);
  kit.Disc(radius * 0.2f, width * 1.1f, {0, 0, 0}, axle, kDark, 8);
  const int spokes = bike ? 6 : 3;
  for (int i = 0; i < spokes; ++i) {
    const float angle = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(spokes);
    kit.Box({width * 1.06f, radius * (bike ? 0.05f : 0.14f), radius * (bike ? 1.8f : 1.15f)},
            {0, 0, 0}, bike ? kRim : kSteel, glm::angleAxis(angle, axle));
  }
  if (monster) {
    constexpr int kTreads = 14;
    for (int i = 0; i < kTreads; ++i) {
      const float angle = 2 * glm::pi<float>() * static_cast<float>(i) / kTreads;
      const Quaternion turn = glm::angleAxis(angle, axle);
      kit.Box({width * 1.04f, radius * 0.16f, radius * 0.3f}, turn * vec3(0, radius * 0.93f, 0),
              kTyre, turn);
    }
  }
  return kit.Build();
}

}  // namespace ringroad
