#include "platform/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace ringroad {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A part of a larger model no more than this far from its middle along any axis, such as a head
// in a crowd, throws a shade of a few shadow map texels that no one picks out, for all of its
// triangles.
constexpr float kFineDetailHalfSize = 0.3f;

bool IsFineDetail(const MeshPart& part) {
  const glm::vec3 halfSize = (part.mesh->boundsMax() - part.mesh->boundsMin()) * 0.5f;
  const glm::vec3 scale = glm::abs(part.scale);
  return glm::max(halfSize.x * scale.x, glm::max(halfSize.y * scale.y, halfSize.z * scale.z)) <=
         kFineDetailHalfSize;
}

// Metres along the two axes a face leans on least, so a texture keeps its scale on every face
// and stands upright on walls.
glm::vec2 FaceUv(const glm::vec3& corner, const glm::vec3& normal) {
  const glm::vec3 a = glm::abs(normal);
  if (a.y >= a.x && a.y >= a.z) return {corner.x, corner.z};
  if (a.x >= a.z) return {corner.z, corner.y};
  return {corner.x, corner.y};
}

// Collects faces with their own vertices, so that each face keeps a single normal.
class FlatMeshBuilder {
 public:
  // Corners wind counter-clockwise seen from outside; a corner may repeat (a quad at a pole).
  void AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    const glm::vec3 normal = glm::cross(c - a, d - b);
    AddFace(a, b, c, normal);
    AddFace(a, c, d, normal);
  }

  void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    AddFace(a, b, c, glm::cross(b - a, c - a));
  }

  std::shared_ptr<Mesh> Build() {
    return std::make_shared<Mesh>(std::move(vertices_), std::move(indices_));
  }

 private:
  void AddFace(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal) {
    if (glm::length(glm::cross(b - a, c - a)) < 1e-12f) return;
    normal = glm::normalize(normal);
    for (const glm::vec3& corner : {a, b, c}) {
      indices_.push_back(static_cast<std::uint32_t>(vertices_.size()));
      vertices_.push_back({corner, normal, glm::vec4(1.0f), FaceUv(corner, normal)});
    }
  }

  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

// A face of a box: u x v is its outward normal.
void AddBoxFace(FlatMeshBuilder& builder, glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
  builder.AddQuad(centre - u - v, centre + u - v, centre + u + v, centre - u + v);
}

}  // namespace

std::shared_ptr<Mesh> BoxMesh(const glm::vec3& size) {
  const glm::vec3 x(size.x / 2, 0, 0), y(0, size.y / 2, 0), z(0, 0, size.z / 2);
  FlatMeshBuilder builder;
  AddBoxFace(builder, x, y, z);
  AddBoxFace(builder, -x, z, y);
  AddBoxFace(builder, y, z, x);
  AddBoxFace(builder, -y, x, z);
  AddBoxFace(builder, z, x, y);
  AddBoxFace(builder, -z, y, x);
  return builder.Build();
}

std::shared_ptr<Mesh> CylinderMesh(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float h = height / 2;
  auto rim = [&](int i, float y) {
    const float angle = kTwoPi * static_cast<float>(i % segments) / static_cast<float>(segments);
    return glm::vec3(radius * std::cos(angle), y, radius * std::sin(angle));
  };
  FlatMeshBuilder builder;
  for (int i = 0; i < segments; ++i) {
    builder.AddQuad(rim(i, -h), rim(i, h), rim(i + 1, h), rim(i + 1, -h));
    builder.AddTriangle(glm::vec3(0, h, 0), rim(i + 1, h), rim(i, h));
    builder.AddTriangle(glm::vec3(0, -h, 0), rim(i, -h), rim(i + 1, -h));
  }
  return builder.Build();
}

std::shared_ptr<Mesh> ConeMesh(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float h = height / 2;
  auto rim = [&](int i) {
    const float angle = kTwoPi * static_cast<float>(i % segments) / static_cast<float>(segments);
    return glm::vec3(radius * std::cos(angle), -h, radius * std::sin(angle));
  };
  FlatMeshBuilder builder;
  for (int i = 0; i < segments; ++i) {
    builder.AddTriangle(rim(i), glm::vec3(0, h, 0), rim(i + 1));
    builder.AddTriangle(glm::vec3(0, -h, 0), rim(i), rim(i + 1));
  }
  return builder.Build();
}

std::shared_ptr<Mesh> SphereMesh(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  auto point = [&](int i, int ring) {
    const float longitude =
        kTwoPi * static_cast<float>(i % segments) / static_cast<float>(segments);
    const float latitude =
        std::numbers::pi_v<float> * (static_cast<float>(ring) / static_cast<float>(rings) - 0.5f);
    // The poles are exact, so their degenerate corners coincide.
    if (ring == 0) return glm::vec3(0, -radius, 0);
    if (ring == rings) return glm::vec3(0, radius, 0);
    return radius * glm::vec3(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                              std::cos(latitude) * std::sin(longitude));
  };
  FlatMeshBuilder builder;
  for (int ring = 0; ring < rings; ++ring) {
    for (int i = 0; i < segments; ++i) {
      builder.AddQuad(point(i, ring), point(i, ring + 1), point(i + 1, ring + 1),
                      point(i + 1, ring));
    }
  }
  return builder.Build();
}

std::shared_ptr<Mesh> SphereMesh(float radius) {
  constexpr float kSmallRadius = 0.4f;
  return radius <= kSmallRadius ? SphereMesh(radius, 8, 6) : SphereMesh(radius, 12, 8);
}

std::shared_ptr<Mesh> TorusMesh(float radius, float tubeRadius, int segments, int tubeSegments) {
  segments = std::max(segments, 3);
  tubeSegments = std::max(tubeSegments, 3);
  auto point = [&](int i, int j) {
    const float u = kTwoPi * static_cast<float>(i % segments) / static_cast<float>(segments);
    const float v =
        kTwoPi * static_cast<float>(j % tubeSegments) / static_cast<float>(tubeSegments);
    const float distance = radius + tubeRadius * std::cos(v);
    return glm::vec3(distance * std::cos(u), distance * std::sin(u), tubeRadius * std::sin(v));
  };
  FlatMeshBuilder builder;
  for (int i = 0; i < segments; ++i) {
    for (int j = 0; j < tubeSegments; ++j) {
      builder.AddQuad(point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1));
    }
  }
  return builder.Build();
}

std::shared_ptr<Mesh> PlaneMesh(float width, float depth) {
  FlatMeshBuilder builder;
  AddBoxFace(builder, glm::vec3(0.0f), glm::vec3(0, 0, depth / 2), glm::vec3(width / 2, 0, 0));
  return builder.Build();
}

std::shared_ptr<Mesh> GridMesh(float width, float depth, int cells) {
  FlatMeshBuilder builder;
  const float cellWidth = width / static_cast<float>(cells);
  const float cellDepth = depth / static_cast<float>(cells);
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      const float x0 = x * cellWidth - width / 2, x1 = x0 + cellWidth;
      const float z0 = z * cellDepth - depth / 2, z1 = z0 + cellDepth;
      builder.AddQuad({x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0});
    }
  }
  return builder.Build();
}

std::shared_ptr<Mesh> RampMesh(const glm::vec3& size) {
  const float w = size.x / 2, h = size.y / 2, l = size.z / 2;
  FlatMeshBuilder builder;
  builder.AddQuad({-w, -h, -l}, {w, -h, -l}, {w, -h, l}, {-w, -h, l});  // bottom
  builder.AddQuad({-w, -h, l}, {w, -h, l}, {w, h, l}, {-w, h, l});      // back wall
  builder.AddQuad({-w, -h, -l}, {-w, h, l}, {w, h, l}, {w, -h, -l});    // slope
  builder.AddTriangle({-w, -h, -l}, {-w, -h, l}, {-w, h, l});
  builder.AddTriangle({w, -h, -l}, {w, h, l}, {w, -h, l});
  return builder.Build();
}

std::shared_ptr<Mesh> LoftMesh(std::vector<std::vector<glm::vec3>> rings) {
  auto middle = [](const std::vector<glm::vec3>& ring) {
    glm::vec3 sum(0.0f);
    for (const glm::vec3& corner : ring) sum += corner;
    return sum / static_cast<float>(ring.size());
  };
  glm::vec3 facing(0.0f);  // twice the first ring's area along its normal
  const std::vector<glm::vec3>& first = rings.front();
  for (std::size_t i = 0; i < first.size(); ++i) {
    facing += glm::cross(first[i], first[(i + 1) % first.size()]);
  }
  // The faces wind outward when the rings go counter-clockwise about the way they follow.
  if (glm::dot(facing, middle(rings.back()) - middle(first)) < 0) {
    for (std::vector<glm::vec3>& ring : rings) std::reverse(ring.begin(), ring.end());
  }
  FlatMeshBuilder builder;
  const std::size_t corners = first.size();
  for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
    const std::vector<glm::vec3>&a = rings[k], &b = rings[k + 1];
    for (std::size_t i = 0; i < corners; ++i) {
      const std::size_t j = (i + 1) % corners;
      // Two triangles, not a quad: rings that taper unevenly bend the band between them.
      builder.AddTriangle(a[i], a[j], b[j]);
      builder.AddTriangle(a[i], b[j], b[i]);
    }
  }
  for (std::size_t i = 1; i + 1 < corners; ++i) {
    builder.AddTriangle(first[0], first[i + 1], first[i]);
    builder.AddTriangle(rings.back()[0], rings.back()[i], rings.back()[i + 1]);
  }
  return builder.Build();
}

std::shared_ptr<Mesh> CombineMeshes(const std::vector<MeshPart>& parts) {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices, shadowIndices;
  bool detailLeftOut = false;
  for (const MeshPart& part : parts) {
    if (!part.mesh) continue;
    const glm::mat4 place = glm::translate(glm::mat4(1.0f), part.position) *
                            glm::mat4_cast(part.rotation) * glm::scale(glm::mat4(1.0f), part.scale);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(place)));
    // A mirroring scale turns faces inside out unless their winding is turned back.
    const bool mirrored = glm::determinant(glm::mat3(place)) < 0;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Texture coordinates are projected again in the model's space, so a wall of many parts
    // carries one texture across them, upright.
    for (const MeshVertex& vertex : part.mesh->vertices()) {
      const glm::vec3 position(place * glm::vec4(vertex.position, 1.0f));
      const glm::vec3 normal = glm::normalize(normalMatrix * vertex.normal);
      vertices.push_back({position, normal, vertex.color * part.color, FaceUv(position, normal)});
    }
    const bool detail = IsFineDetail(part);
    detailLeftOut = detailLeftOut || detail;
    const auto& source = part.mesh->indices();
    for (std::size_t i = 0; i + 2 < source.size(); i += 3) {
      for (const std::size_t corner : {i, mirrored ? i + 2 : i + 1, mirrored ? i + 1 : i + 2}) {
        indices.push_back(base + source[corner]);
        if (!detail) shadowIndices.push_back(base + source[corner]);
      }
    }
  }
  // A model made of nothing but detail keeps its shadow whole.
  if (!detailLeftOut || shadowIndices.empty()) shadowIndices.clear();
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(shadowIndices));
}

}  // namespace ringroad
