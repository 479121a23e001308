#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace ringroad {

// Where a world point shows on a canvas of `canvasSize` reference pixels (origin bottom left)
// through a camera's view and projection; none when it lies behind the camera.
std::optional<glm::vec2> WorldToCanvas(const glm::mat4& viewProjection, const Vector3& world,
                                       glm::vec2 canvasSize);

// Small "+N" numbers on the HUD where coins were earned, rising and fading out in about a
// second. Its object's rect should cover the canvas.
class RewardNumbers : public Component {
  RINGROAD_CLASS(RewardNumbers)

 public:
  static void Reflect(ClassBuilder<RewardNumbers>& reg);

  static constexpr float kLifetime = 1.0f;  // seconds
  static constexpr float kRise = 60;        // reference pixels over the lifetime
  // Pickups come one at a time; more than this at once would only clutter the view.
  static constexpr std::size_t kMostShown = 6;

  int fontSize = 22;
  glm::vec4 color{1.0f, 0.82f, 0.2f, 1.0f};

  // Shows "+amount" where the shown camera sees `world`; nothing for no coins or out of sight.
  void Show(int amount, const Vector3& world);
  // The numbers on screen, oldest first; for tests and tools.
  std::vector<const Text*> shown() const;

  void Update() override;

 private:
  struct Number {
    Ref<Text> text;
    glm::vec2 start{0.0f};
    float age = 0;

    glm::vec2 Now() const;
  };

  std::vector<Number> numbers_;
};

}  // namespace ringroad
