#pragma once

#include <memory>
#include <vector>

#include "platform/render/MeshShapes.h"

namespace ringroad {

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
  // A number of one or two digits drawn as bars on a disc, on a face spanned by right and up.
  void Number(int number, float height, const glm::vec3& at, const glm::vec3& right,
              const glm::vec3& up);
  bool empty() const { return parts_.empty(); }
  std::shared_ptr<Mesh> Build() const { return CombineMeshes(parts_); }

 private:
  std::vector<MeshPart> parts_;
};

}  // namespace ringroad
