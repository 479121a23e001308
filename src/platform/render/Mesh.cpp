/*
 * Takes over the vertex and index lists and works out the local bounds once; a mesh without
 * vertices keeps zero bounds.
 */
#include "platform/render/Mesh.h"

namespace ringroad {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
           std::vector<std::uint32_t> shadowIndices)
    : vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      shadowIndices_(std::move(shadowIndices)) {
  if (vertices_.empty()) return;
  // Starting from zero instead would stretch the box to the origin.
  boundsMin_ = boundsMax_ = vertices_.front().position;
  for (const MeshVertex& vertex : vertices_) {
    boundsMin_ = glm::min(boundsMin_, vertex.position);
    boundsMax_ = glm::max(boundsMax_, vertex.position);
  }
}

}  // namespace ringroad
