/*
 * Builds models out of coloured mesh parts, which pile up in `parts_` in the order of the calls.
 * Boxes, tubes and discs are made about their own middle and carry a place and a turn, while
 * lofted shapes have their final positions in the vertices and carry neither. Bevelled blocks,
 * panels and tyres are worked out as rings of points joined by LoftMesh, and racing numbers are
 * put together from a disc and thin boxes.
 */
#include "platform/vehicle/ModelKit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ringroad {
namespace {

// The turn that takes +Y onto a direction.
Quaternion TurnFromUp(const glm::vec3& direction) {
  const glm::vec3 up(0, 1, 0);
  // The direction must have some length, or it can't be normalised; Tube returns early for that
  // reason.
  const glm::vec3 d = glm::normalize(direction);
  const float cosine = glm::dot(up, d);
  // Close to straight up or down the cross product below shrinks to nothing and gives no axis, so
  // both cases are settled first. For straight down any level axis would do, and X is taken.
  if (cosine > 0.9999f) return Quaternion(1, 0, 0, 0);
  if (cosine < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
  // For +X the axis comes out as -Z and the angle as a quarter turn, which lays +Y onto +X.
  return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(up, d)));
}

// Which of the seven bars each digit lights: top, upper right, lower right, bottom, lower left,
// upper left, middle.
constexpr int kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

const glm::vec4 kDiscWhite{0.95f, 0.95f, 0.93f, 1.0f};
const glm::vec4 kInk{0.06f, 0.06f, 0.07f, 1.0f};

}  // namespace

// Eight points in order round the outline, from the lower left along the bottom. There are eight
// even when `shoulder` or `sill` is 0, so outlines of different cuts still match point for point
// in a loft. Both cuts run at 45 degrees.
std::vector<glm::vec3> BevelledOutline(float x, float halfWidth, float bottom, float top, float z,
                                       float shoulder, float sill) {
  const float left = x - halfWidth, right = x + halfWidth;
  return {{left + sill, bottom, z},   {right - sill, bottom, z},  {right, bottom + sill, z},
          {right, top - shoulder, z}, {right - shoulder, top, z}, {left + shoulder, top, z},
          {left, top - shoulder, z},  {left, bottom + sill, z}};
}

void ModelKit::Box(const glm::vec3& size, const glm::vec3& at, const glm::vec4& colour,
                   const Quaternion& turn) {
  parts_.push_back({BoxMesh(size), at, turn, Vector3(1.0f), colour});
}

// A six-sided cylinder placed at the midpoint and turned from +Y onto the line between the ends.
void ModelKit::Tube(float radius, const glm::vec3& from, const glm::vec3& to,
                    const glm::vec4& colour) {
  const float length = glm::distance(from, to);
  if (length < 1e-4f) return;
  parts_.push_back({CylinderMesh(radius, length, 6), (from + to) * 0.5f, TurnFromUp(to - from),
                    Vector3(1.0f), colour});
}

// The cylinder's axis lies along `facing`, with `at` in the middle of its thickness.
void ModelKit::Disc(float radius, float thickness, const glm::vec3& at, const glm::vec3& facing,
                    const glm::vec4& colour, int segments) {
  parts_.push_back(
      {CylinderMesh(radius, thickness, segments), at, TurnFromUp(facing), Vector3(1.0f), colour});
}

void ModelKit::Loft(std::vector<std::vector<glm::vec3>> rings, const glm::vec4& colour) {
  parts_.push_back(
      {LoftMesh(std::move(rings)), glm::vec3(0.0f), Quaternion(1, 0, 0, 0), Vector3(1.0f), colour});
}

void ModelKit::Bevelled(const glm::vec3& size, const glm::vec3& at, const glm::vec4& colour,
                        float shoulder, float sill) {
  const float w = size.x / 2, bottom = at.y - size.y / 2, top = at.y + size.y / 2;
  const float back = at.z - size.z / 2, front = at.z + size.z / 2;
  // How far the end faces draw in at the sides and top; the bottom stays level. A shoulder of 0.1
  // gives 0.06 on a block 2 long but 0.03 on one 0.3 long, where the tenth of the length keeps the
  // two middle rings from crossing.
  const float end = std::min(shoulder * 0.6f, size.z * 0.1f);
  Loft({BevelledOutline(at.x, w - end, bottom, top - end, back, shoulder, sill),
        BevelledOutline(at.x, w, bottom, top, back + end, shoulder, sill),
        BevelledOutline(at.x, w, bottom, top, front - end, shoulder, sill),
        BevelledOutline(at.x, w - end, bottom, top - end, front, shoulder, sill)},
       colour);
}

void ModelKit::Tyre(float radius, float width, const glm::vec3& at, const glm::vec3& axle,
                    const glm::vec4& tread, const glm::vec4& sidewall, int segments) {
  const glm::vec3 along = glm::normalize(axle);
  // The turn that takes +Y onto the axle takes +X to a direction square to it; with `third` this
  // spans the wheel's plane, whichever way the axle points.
  const glm::vec3 across = TurnFromUp(along) * glm::vec3(1, 0, 0);
  const glm::vec3 third = glm::cross(along, across);
  // Rounds the edge by equal steps inwards and along the axle: a tyre 0.2 wide with radius 0.3
  // gets 0.04, so its outer rings have radius 0.26.
  const float shoulder = std::min(width * 0.2f, radius * 0.15f);
  const struct {
    float offset, radius;
  } stations[] = {{-width / 2, radius - shoulder},
                  {-width / 2 + shoulder, radius},
                  {width / 2 - shoulder, radius},
                  {width / 2, radius - shoulder}};
  std::vector<std::vector<glm::vec3>> rings;
  for (const auto& station : stations) {
    std::vector<glm::vec3>& ring = rings.emplace_back();
    for (int i = 0; i < segments; ++i) {
      const float angle =
          2 * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
      ring.push_back(at + along * station.offset +
                     station.radius * (across * std::cos(angle) + third * std::sin(angle)));
    }
  }
  // Lofted first because the colouring below needs the finished normals. The shoulders slope at 45
  // degrees, giving about 0.71 along the axle, well over the limit, while the tread gives about 0.
  const std::shared_ptr<Mesh> shape = LoftMesh(std::move(rings));
  std::vector<MeshVertex> vertices = shape->vertices();
  for (MeshVertex& vertex : vertices) {
    // Faces turned more to the side than to the road are sidewall: the caps and the shoulders.
    vertex.color = std::abs(glm::dot(vertex.normal, along)) > 0.35f ? sidewall : tread;
  }
  // White as the part's colour, since the tread and sidewall colours are in the vertices.
  parts_.push_back({std::make_shared<Mesh>(std::move(vertices), shape->indices()), glm::vec3(0.0f),
                    Quaternion(1, 0, 0, 0), Vector3(1.0f), glm::vec4(1.0f)});
}

// Lays a thin slab over part of a four-cornered face. `from` and `to` are shares of the face, u
// from corner 0 towards 1 and v from corner 0 towards 3, so (0.1, 0.2) to (0.9, 0.8) leaves a
// margin all round.
void ModelKit::Panel(const std::array<glm::vec3, 4>& face, const glm::vec3& inside,
                     const glm::vec2& from, const glm::vec2& to, float proud,
                     const glm::vec4& colour) {
  glm::vec3 out = glm::normalize(glm::cross(face[1] - face[0], face[3] - face[0]));
  // `inside` settles which way is out, so the corners may run round the face in either direction.
  if (glm::dot(out, face[0] - inside) < 0) out = -out;
  auto at = [&face](float u, float v) {
    return glm::mix(glm::mix(face[0], face[1], u), glm::mix(face[3], face[2], u), v);
  };
  const std::array<glm::vec3, 4> corners = {at(from.x, from.y), at(to.x, from.y), at(to.x, to.y),
                                            at(from.x, to.y)};
  std::vector<glm::vec3> back, front;
  for (const glm::vec3& corner : corners) {
    // The back is sunk a little into the face, so no gap shows behind the panel.
    back.push_back(corner - out * 0.005f);
    front.push_back(corner + out * proud);
  }
  Loft({back, front}, colour);
}

// `right` and `up` must be unit vectors square to each other, as they become columns of a
// rotation.
void ModelKit::Number(int number, float height, const glm::vec3& at, const glm::vec3& right,
                      const glm::vec3& up) {
  // The world is left-handed: a face seen with `right` to the right and `up` upwards looks
  // along up x right. Bars are symmetric, so their turn may take the right-handed third axis.
  const glm::vec3 out = glm::normalize(glm::cross(up, right));
  const Quaternion face = glm::quat_cast(glm::mat3(right, up, -out));
  Disc(height * 0.75f, 0.02f, at, out, kDiscWhite, 16);
  // Keeps the last two digits without a leading zero: 107 shows as 7.
  const std::string digits = std::to_string(number % 100);
  // `h` is half the digit's height, and so the length of one upright bar.
  const float w = height * 0.45f, h = height * 0.5f, bar = height * 0.09f;
  const float gap = w * 1.35f;
  // Centres the row on `at`: two digits sit half a gap to either side, and a single one in the
  // middle.
  const float first = -(static_cast<float>(digits.size()) - 1) * gap / 2;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Bit s lights bar s, so a 7, with 0x07, lights the top and the two right-hand bars.
    const int lit = kSegments[digits[i] - '0'];
    // The disc's face stands 0.01 out and the bars are 0.01 deep, so centring them at 0.015 rests
    // them on the disc.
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
