#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Texture.h"

namespace ringroad {

// Surface colours by property name, shared by every renderer that uses the material: "_Color"
// tints the surface, an optional "_EmissionColor" makes it glow regardless of light. A texture,
// when set, is multiplied in, repeating every tiling metres across and along each face.
class Material {
 public:
  static constexpr std::string_view kResourceKind = "Material";
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kEmissionColor = "_EmissionColor";

  explicit Material(const glm::vec4& color = glm::vec4(1.0f));

  void SetColor(std::string_view name, const glm::vec4& color);
  // Transparent black for a property the material lacks.
  glm::vec4 GetColor(std::string_view name) const;
  bool HasProperty(std::string_view name) const;

  glm::vec4 color() const { return GetColor(kColor); }
  void SetColor(const glm::vec4& color) { SetColor(kColor, color); }

  static constexpr glm::vec2 kDefaultTiling{4.0f, 4.0f};
  void SetTexture(std::shared_ptr<const Texture> texture, glm::vec2 tiling = kDefaultTiling);
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  glm::vec2 tiling() const { return tiling_; }

 private:
  std::map<std::string, glm::vec4, std::less<>> colors_;
  std::shared_ptr<const Texture> texture_;
  glm::vec2 tiling_ = kDefaultTiling;
};

}  // namespace ringroad
