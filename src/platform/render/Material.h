#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace ringroad {

// Surface colours by property name, shared by every renderer that uses the material: "_Color"
// tints the surface, an optional "_EmissionColor" makes it glow regardless of light.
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

 private:
  std::map<std::string, glm::vec4, std::less<>> colors_;
};

}  // namespace ringroad
