/*
 * Keeps one GPU copy per texture address, with a weak pointer beside it that tells whether the
 * uploaded texture still lives. Bind uploads on a miss or a dead owner and otherwise only binds. A
 * dead texture's copy stays in GPU memory until Sweep, a reuse of its address in Bind, or the
 * destructor deletes it, and each of these needs the GL context current.
 */
#include "platform/render/GlTextureCache.h"

namespace ringroad {
namespace {

GLuint Upload(const Texture& texture) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.size(), texture.size(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture.pixels().data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return id;
}

}  // namespace

GlTextureCache::~GlTextureCache() {
  for (auto& [texture, copy] : copies_) glDeleteTextures(1, &copy.id);
}

void GlTextureCache::Bind(const std::shared_ptr<const Texture>& texture) {
  auto [it, added] = copies_.try_emplace(texture.get());
  Copy& copy = it->second;
  // A new texture may live where a freed one did; its stale copy has a dead owner.
  if (!added && copy.owner.expired()) {
    glDeleteTextures(1, &copy.id);
    added = true;
  }
  // Upload leaves the new texture bound, so this branch needs no bind of its own.
  if (added) {
    copy.owner = texture;
    copy.id = Upload(*texture);
  } else {
    glBindTexture(GL_TEXTURE_2D, copy.id);
  }
}

void GlTextureCache::Sweep() {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace ringroad
