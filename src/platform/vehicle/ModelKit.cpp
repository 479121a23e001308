#include "platform/vehicle/ModelKit.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ringroad {
namespace {

// The turn that takes +Y onto a direction.
Quaternion TurnFromUp(const glm::vec3& direction) {
  const glm::vec3 up(0, 1, 0);
  const glm::vec3 d = glm::normalize(direction);
  const float cosine = glm::dot(up, d);
  if (cosine > 0.9999f) return Quaternion(1, 0, 0, 0);
  if (cosine < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
  return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(up, d)));
}

// Which of the seven bars each digit lights: top, upper right, lower right, bottom, lower left,
// upper left, middle.
constexpr int kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

const glm::vec4 kDiscWhite{0.95f, 0.95f, 0.93f, 1.0f};
const glm::vec4 kInk{0.06f, 0.06f, 0.07f, 1.0f};

}  // namespace

void ModelKit::Box(const glm::vec3& size, const glm::vec3& at, const glm::vec4& colour,
                   const Quaternion& turn) {
  parts_.push_back({BoxMesh(size), at, turn, Vector3(1.0f), colour});
}

void ModelKit::Tube(float radius, const glm::vec3& from, const glm::vec3& to,
                    const glm::vec4& colour) {
  const float length = glm::distance(from, to);
  if (length < 1e-4f) return;
  parts_.push_back({CylinderMesh(radius, length, 6), (from + to) * 0.5f, TurnFromUp(to - from),
                    Vector3(1.0f), colour});
}

void ModelKit::Disc(float radius, float thickness, const glm::vec3& at, const glm::vec3& facing,
                    const glm::vec4& colour, int segments) {
  parts_.push_back(
      {CylinderMesh(radius, thickness, segments), at, TurnFromUp(facing), Vector3(1.0f), colour});
}

void ModelKit::Number(int number, float height, const glm::vec3& at, const glm::vec3& right,
                      const glm::vec3& up) {
  // The world is left-handed: a face seen with `right` to the right and `up` upwards looks
  // along up x right. Bars are symmetric, so their turn may take the right-handed third axis.
  const glm::vec3 out = glm::normalize(glm::cross(up, right));
  const Quaternion face = glm::quat_cast(glm::mat3(right, up, -out));
  Disc(height * 0.75f, 0.02f, at, out, kDiscWhite, 16);
  const std::string digits = std::to_string(number % 100);
  const float w = height * 0.45f, h = height * 0.5f, bar = height * 0.09f;
  const float gap = w * 1.35f;
  const float first = -(static_cast<float>(digits.size()) - 1) * gap / 2;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int lit = kSegments[digits[i] - '0'];
    const glm::vec3 centre = at + out * 0.015f + right * (first + static_cast<float>(i) * gap);
    const struct {
      glm::vec2 offset;
      bool across;
    } bars[7] = {{{0, h}, true},  {{w / 2, h / 2}, false},   {{w / 2, -h / 2}, false},
                 {{0, -h}, true}, {{-w / 2, -h / 2}, false}, {{-w / 2, h / 2}, false},
                 {{0, 0}, true}};
    for (int s = 0; s < 7; ++s) {
      if (!(lit & (1 << s))) continue;
      const glm::vec3 size = bars[s].across ? glm::vec3(w, bar, 0.01f) : glm::vec3(bar, h, 0.01f);
      Box(size, centre + right * bars[s].offset.x + up * bars[s].offset.y, kInk, face);
    }
  }
}

}  // namespace ringroad
