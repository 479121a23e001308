#pragma once

#include <memory>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"

namespace ringroad {

// Low-poly solids centred on the origin, one normal per face for the faceted look. They are
// closed, except the plane.
std::shared_ptr<Mesh> BoxMesh(const glm::vec3& size);
// Standing on its axis, Y.
std::shared_ptr<Mesh> CylinderMesh(float radius, float height, int segments = 12);
// A point above a round base, standing on its axis, Y, centred on the middle of its height.
std::shared_ptr<Mesh> ConeMesh(float radius, float height, int segments = 10);
std::shared_ptr<Mesh> SphereMesh(float radius, int segments, int rings);
// As finely cut as its size deserves: a small one, such as a head in a crowd, is seen from metres
// away, where a few sides read as round as many and every triangle still costs its setup.
std::shared_ptr<Mesh> SphereMesh(float radius);
// A ring standing upright around the Z axis, so one drives through it along Z.
std::shared_ptr<Mesh> TorusMesh(float radius, float tubeRadius, int segments = 24,
                                int tubeSegments = 8);
// A flat rectangle in XZ facing up.
std::shared_ptr<Mesh> PlaneMesh(float width, float depth);
// The same cut into cells by cells quads, for grounds whose colliders want small triangles.
std::shared_ptr<Mesh> GridMesh(float width, float depth, int cells);
// A wedge whose slope rises along +Z from the bottom of its box to the top.
std::shared_ptr<Mesh> RampMesh(const glm::vec3& size);
// A solid through rings of as many corners each, every ring flat and convex, joined in order and
// closed at both ends: a bevelled hull seen from behind, a cabin with windows leaning in. The
// rings may wind either way.
std::shared_ptr<Mesh> LoftMesh(std::vector<std::vector<glm::vec3>> rings);

// One piece of a model, placed in the model's space and tinted.
struct MeshPart {
  std::shared_ptr<Mesh> mesh;
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 scale{1.0f};
  glm::vec4 color{1.0f};
};

// Merges parts into one mesh, drawn with one call: vehicles are built from boxes and cylinders.
std::shared_ptr<Mesh> CombineMeshes(const std::vector<MeshPart>& parts);

}  // namespace ringroad
