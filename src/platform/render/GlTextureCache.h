#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace ringroad {

// GPU copies of textures with their mipmaps, made the first time a texture is drawn and freed
// once the texture is gone.
class GlTextureCache {
 public:
  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // Binds the texture to the active unit, uploading it first when needed.
  void Bind(const std::shared_ptr<const Texture>& texture);
  // Frees the copies of textures nobody holds any more.
  void Sweep();

 private:
  struct Copy {
    std::weak_ptr<const Texture> owner;
    GLuint id = 0;
  };

  std::unordered_map<const Texture*, Copy> copies_;
};

}  // namespace ringroad
