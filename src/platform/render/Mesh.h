#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace ringroad {

struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec4 color{1.0f};  // multiplied with the material's "_Color"
  glm::vec2 uv{0.0f};     // metres across the face, divided by the material's tiling
};

// Triangles that never change once made, so a GPU copy stays valid for the mesh's life. Front
// faces wind counter-clockwise around their outward normal.
class Mesh {
 public:
  static constexpr std::string_view kResourceKind = "Mesh";

  // Shadow indices, when given, are the triangles that throw shadows; otherwise all do.
  Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
       std::vector<std::uint32_t> shadowIndices = {});

  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<std::uint32_t>& shadowIndices() const {
    return ownShadowIndices() ? shadowIndices_ : indices_;
  }
  bool ownShadowIndices() const { return !shadowIndices_.empty(); }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  // Local bounds, for culling.
  glm::vec3 boundsMin() const { return boundsMin_; }
  glm::vec3 boundsMax() const { return boundsMax_; }

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<std::uint32_t> shadowIndices_;
  glm::vec3 boundsMin_{0.0f};
  glm::vec3 boundsMax_{0.0f};
};

}  // namespace ringroad
