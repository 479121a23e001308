#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace ringroad {

// What a speedometer shows for a speed: the whole km/h and how far round its dial the needle
// stands, 0 at rest and 1 at full scale.
struct SpeedReading {
  int kmh = 0;
  float share = 0;
};

SpeedReading ReadSpeed(float kmh, float fullScale);

// The dial sweeps three quarters of a turn, clockwise from low on the left to low on the right.
inline constexpr float kDialSweepDegrees = 270;

// The point `share` of the way round the dial at `radius` from its centre, y up.
glm::vec2 DialPoint(float share, float radius);
// Points along the dial from one share to another, close enough together to look round.
std::vector<glm::vec2> DialArc(float fromShare, float toShare, float radius);

}  // namespace ringroad
