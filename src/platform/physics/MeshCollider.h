#pragma once

#include <vector>

#include "platform/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace ringroad {

// Triangles for a collider, as scene files describe them with the same shapes meshes use.
struct CollisionMesh {
  static constexpr std::string_view kResourceKind = "CollisionMesh";
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

// A shape from a triangle list: its convex hull when `convex` is set or when it moves with a
// body, the triangles themselves when it stands still. The lists are read when the collider
// enters the world, or at the first step after they stop being empty.
class MeshCollider : public Collider {
  RINGROAD_SUBCLASS(MeshCollider, Collider)

 public:
  static void Reflect(ClassBuilder<MeshCollider>& reg);

  MeshCollider();
  ~MeshCollider() override;

  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indices per triangle
  bool convex = false;

  // Takes the lists of a described shape; reads back as none.
  std::shared_ptr<CollisionMesh> shape() const { return nullptr; }
  void SetShape(std::shared_ptr<CollisionMesh> mesh);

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
