#pragma once

#include <vector>

#include "platform/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace ringroad {

// A shape from a triangle list: its convex hull when `convex` is set or when it moves with a
// body, the triangles themselves when it stands still. The lists are read when the collider
// enters the world, or at the first step after they stop being empty.
class MeshCollider : public Collider {
  RINGROAD_CLASS(MeshCollider)

 public:
  static void Reflect(ClassBuilder<MeshCollider>& reg) { ReflectCollider(reg); }

  MeshCollider();
  ~MeshCollider() override;

  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indices per triangle
  bool convex = false;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool convexOnly) override;
  bool ShapeChanged() const override { return convex != placedConvex_; }

 private:
  // The triangle shape reads these in place, so they live as long as it does.
  std::vector<Vector3> scaledVertices_;
  std::vector<int> indices_;
  bool placedConvex_ = false;
  std::unique_ptr<btTriangleIndexVertexArray> mesh_;
};

}  // namespace ringroad
