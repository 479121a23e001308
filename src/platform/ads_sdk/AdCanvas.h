#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace ringroad {

class GameObject;
class Text;

// The ads' own layer of UI, above every screen of the game and below the console, surviving
// scene loads as the views an ads SDK lays over an app do.
class AdCanvas {
 public:
  static constexpr int kSortingOrder = 900;

  // A UI object anchored in its parent (the ads' canvas when none), in reference pixels.
  static GameObject* Place(std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                           glm::vec2 position, GameObject* parent = nullptr,
                           glm::vec2 size = {0.0f, 0.0f});
  static Text* AddText(GameObject* parent, std::string name, std::string text, int fontSize,
                       glm::vec2 anchor, glm::vec2 size, glm::vec4 color = glm::vec4(1.0f));
};

}  // namespace ringroad
