/*
 * Builds a Bullet shape from vertex and triangle lists, either a convex hull or the triangles
 * themselves. CreateShape works on scaled copies held in members, because Bullet's triangle shape
 * refers to that memory instead of copying it.
 */
#include "platform/physics/MeshCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"

namespace ringroad {

void MeshCollider::Reflect(ClassBuilder<MeshCollider>& reg) {
  reg.Field("convex", &MeshCollider::convex);
  reg.Property("shape", &MeshCollider::shape, &MeshCollider::SetShape);
}

void MeshCollider::SetShape(std::shared_ptr<CollisionMesh> mesh) {
  // A null mesh leaves the present lists as they are.
  if (!mesh) return;
  vertices = mesh->vertices;
  triangles = mesh->triangles;
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale, bool convexOnly) {
  // Recorded before the empty check, so ShapeChanged compares against this attempt even when no
  // shape results.
  placedConvex_ = convex;
  if (vertices.empty()) return nullptr;
  scaledVertices_.clear();
  for (const Vector3& v : vertices) scaledVertices_.push_back(v * scale);
  // An incomplete last triangle is dropped: 7 indices give 2 triangles and 6 indices.
  const int triangleCount = static_cast<int>(triangles.size() / 3);
  indices_.assign(triangles.begin(), triangles.begin() + 3 * triangleCount);
  const bool named = std::all_of(indices_.begin(), indices_.end(), [this](int index) {
    return index >= 0 && index < static_cast<int>(vertices.size());
  });
  if (!named) Log::Error("MeshCollider on " + name() + " names a vertex it does not have");
  // A bad index would make the triangle shape read outside the vertices; the hull needs no indices
  // and still gives the object a shape.
  if (convex || convexOnly || triangleCount == 0 || !named) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds, which are then worked out once for all points.
    for (const Vector3& v : scaledVertices_) hull->addPoint(ToBullet(v), false);
    hull->recalcLocalAabb();
    return hull;
  }
  btIndexedMesh part;
  part.m_numTriangles = triangleCount;
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(scaledVertices_.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(scaledVertices_.data());
  part.m_vertexStride = sizeof(Vector3);
  part.m_vertexType = PHY_FLOAT;
  mesh_ = std::make_unique<btTriangleIndexVertexArray>();
  mesh_->addIndexedMesh(part, PHY_INTEGER);
  return std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
}

}  // namespace ringroad
