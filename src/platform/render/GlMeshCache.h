#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"

namespace ringroad {

// GPU copies of meshes, made the first time a mesh is drawn and freed once the mesh is gone.
class GlMeshCache {
 public:
  struct Buffers {
    std::weak_ptr<const Mesh> owner;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    // The shadow casting triangles follow the others in the index buffer, when a mesh has its own.
    GLsizei shadowIndexFirst = 0;
    GLsizei shadowIndexCount = 0;
  };
  struct IndexRange {
    GLsizei count;
    const void* offset;  // into the bound index buffer, as glDrawElements takes it
  };

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // Binds the mesh's vertex array, uploading it first when needed, and returns its index count.
  GLsizei Bind(const std::shared_ptr<Mesh>& mesh);
  // The same, returning the triangles that throw shadows.
  IndexRange BindShadowCaster(const std::shared_ptr<Mesh>& mesh);
  // Frees the copies of meshes nobody holds any more.
  void Sweep();
  std::size_t size() const { return buffers_.size(); }

 private:
  Buffers& BindBuffers(const std::shared_ptr<Mesh>& mesh);
  static void Free(Buffers& buffers);

  std::unordered_map<const Mesh*, Buffers> buffers_;
};

}  // namespace ringroad
