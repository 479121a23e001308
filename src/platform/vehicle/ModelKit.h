#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/render/MeshShapes.h"

namespace ringroad {

// An outline across a box at `z`, seen from behind, its top corners clipped by `shoulder` and its
// bottom ones by `sill`: a ring for a loft.
std::vector<glm::vec3> BevelledOutline(float x, float halfWidth, float bottom, float top, float z,
                                       float shoulder, float sill);

// Gathers boxes, tubes and discs into one model, each placed and tinted.
class ModelKit {
 public:
  void Box(const glm::vec3& size, const glm::vec3& at, const glm::vec4& colour,
           const Quaternion& turn = Quaternion(1, 0, 0, 0));
  // A round bar from one point to another.
  void Tube(float radius, const glm::vec3& from, const glm::vec3& to, const glm::vec4& colour);
  // A flat cylinder facing along `facing`.
  void Disc(float radius, float thickness, const glm::vec3& at, const glm::vec3& facing,
            const glm::vec4& colour, int segments = 14);
  // A solid through rings of corners (see LoftMesh): bevelled boxes, leaning cabins, bent lips.
  void Loft(std::vector<std::vector<glm::vec3>> rings, const glm::vec4& colour);
  // A box bevelled along its length, its shoulders by `shoulder` and its sills by `sill`, and a
  // little at both ends: a silhouette from behind that is not a slab's.
  void Bevelled(const glm::vec3& size, const glm::vec3& at, const glm::vec4& colour, float shoulder,
                float sill);
  // A tyre turning about `axle`, its shoulders bevelled, its sidewalls a lighter rubber than its
  // tread so that it reads as round from behind and from the side.
  void Tyre(float radius, float width, const glm::vec3& at, const glm::vec3& axle,
            const glm::vec4& tread, const glm::vec4& sidewall, int segments = 16);
  // A thin panel laid on a flat four-cornered face (corners in order round it, the first two
  // along its bottom), covering the share `from` to `to` across and up it, standing `proud` out
  // of it on the side away from `inside`: a window in its frame, a plate, a stripe.
  void Panel(const std::array<glm::vec3, 4>& face, const glm::vec3& inside, const glm::vec2& from,
             const glm::vec2& to, float proud, const glm::vec4& colour);
  // A number of one or two digits drawn as bars on a disc, on a face spanned by right and up.
  void Number(int number, float height, const glm::vec3& at, const glm::vec3& right,
              const glm::vec3& up);
  bool empty() const { return parts_.empty(); }
  std::shared_ptr<Mesh> Build() const { return CombineMeshes(parts_); }

 private:
  std::vector<MeshPart> parts_;
};

}  // namespace ringroad
