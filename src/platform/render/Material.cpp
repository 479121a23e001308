/*
 * Stores colours by name, updating an entry in place when the name is already there.
 */
#include "platform/render/Material.h"

namespace ringroad {

Material::Material(const glm::vec4& color) {
  SetColor(kColor, color);
}

void Material::SetColor(std::string_view name, const glm::vec4& color) {
  // The map's transparent comparator searches by string_view, so a std::string is built only for a
  // new name.
  if (auto it = colors_.find(name); it != colors_.end()) {
    it->second = color;
  } else {
    colors_.emplace(std::string(name), color);
  }
}

glm::vec4 Material::GetColor(std::string_view name) const {
  auto it = colors_.find(name);
  // HasProperty tells a missing colour from a stored transparent black.
  return it == colors_.end() ? glm::vec4(0.0f) : it->second;
}

void Material::SetTexture(std::shared_ptr<const Texture> texture, glm::vec2 tiling) {
  texture_ = std::move(texture);
  tiling_ = tiling;
}

bool Material::HasProperty(std::string_view name) const {
  return colors_.find(name) != colors_.end();
}

}  // namespace ringroad
