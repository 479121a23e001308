#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace ringroad {

// A square RGBA picture painted in code, which repeats seamlessly in both directions. It is
// painted the first time its pixels are wanted, so runs with no window never pay for it.
class Texture {
 public:
  static constexpr std::string_view kResourceKind = "Texture";
  // The colour at u and v, each from 0 to 1 across the picture; components clamped to 0..1.
  using Paint = std::function<glm::vec4(float u, float v)>;

  Texture(std::string name, int size, Paint paint);

  const std::string& name() const { return name_; }
  int size() const { return size_; }
  const std::vector<std::uint8_t>& pixels() const;
  glm::vec4 At(int x, int y) const;

 private:
  std::string name_;
  int size_;
  Paint paint_;
  mutable std::vector<std::uint8_t> pixels_;
};

}  // namespace ringroad
