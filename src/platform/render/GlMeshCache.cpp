/*
 * Keeps one set of GPU buffers per mesh, keyed by the mesh's address, with a weak pointer telling
 * whether that mesh still lives. Both public binds go through BindBuffers, which uploads on first
 * use and otherwise just binds the vertex array. Sweep and the destructor delete GL objects, so
 * they need the context to be current, as binding does.
 */
#include "platform/render/GlMeshCache.h"

#include <cstddef>
#include <vector>

namespace ringroad {
namespace {

// Leaves the new vertex array bound, which BindBuffers counts on when it skips its own bind.
void Upload(const Mesh& mesh, GlMeshCache::Buffers& buffers) {
  glGenVertexArrays(1, &buffers.vertexArray);
  glBindVertexArray(buffers.vertexArray);
  glGenBuffers(1, &buffers.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
               mesh.vertices().data(), GL_STATIC_DRAW);
  // A copy, because the shadow triangles may be appended to it below.
  std::vector<std::uint32_t> indices = mesh.indices();
  buffers.indexCount = static_cast<GLsizei>(indices.size());
  buffers.shadowIndexCount = static_cast<GLsizei>(mesh.shadowIndices().size());
  if (mesh.ownShadowIndices()) {
    // With 36 drawn and 12 shadow indices of its own, a mesh gets first 36 and count 12. Otherwise
    // first stays 0 and the shadow range starts with the drawn triangles.
    buffers.shadowIndexFirst = buffers.indexCount;
    indices.insert(indices.end(), mesh.shadowIndices().begin(), mesh.shadowIndices().end());
  }
  glGenBuffers(1, &buffers.indexBuffer);
  // The vertex array records this binding, so binding the array later brings the index buffer back
  // with it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [mesh, buffers] : buffers_) Free(buffers);
}

GLsizei GlMeshCache::Bind(const std::shared_ptr<Mesh>& mesh) {
  return BindBuffers(mesh).indexCount;
}

GlMeshCache::IndexRange GlMeshCache::BindShadowCaster(const std::shared_ptr<Mesh>& mesh) {
  const Buffers& buffers = BindBuffers(mesh);
  // OpenGL wants the offset in bytes: a first index of 36 becomes 36 * 4 = 144.
  return {buffers.shadowIndexCount,
          reinterpret_cast<const void*>(static_cast<std::size_t>(buffers.shadowIndexFirst) *
                                        sizeof(std::uint32_t))};
}

GlMeshCache::Buffers& GlMeshCache::BindBuffers(const std::shared_ptr<Mesh>& mesh) {
  // Leaves an entry that already exists untouched and reports it through added.
  auto [it, added] = buffers_.try_emplace(mesh.get());
  Buffers& buffers = it->second;
  // A new mesh may live where a freed one did; its stale copy is recognised by the dead owner.
  if (!added && buffers.owner.expired()) {
    Free(buffers);
    added = true;
  }
  if (added) {
    buffers.owner = mesh;
    Upload(*mesh, buffers);
  } else {
    glBindVertexArray(buffers.vertexArray);
  }
  return buffers;
}

void GlMeshCache::Sweep() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.owner.expired()) {
      Free(it->second);
      // Erasing invalidates the iterator, so the loop goes on from the one returned.
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlMeshCache::Free(Buffers& buffers) {
  glDeleteBuffers(1, &buffers.indexBuffer);
  glDeleteBuffers(1, &buffers.vertexBuffer);
  glDeleteVertexArrays(1, &buffers.vertexArray);
  // Zeroed names make a second Free harmless, as OpenGL ignores deleting 0, and the entry can be
  // filled again.
  buffers = Buffers{};
}

}  // namespace ringroad
