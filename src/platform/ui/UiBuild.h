#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace ringroad {

class GameObject;
class Text;

// UI made in code, for what the platform lays over the game itself: ads, dialogs, notices.

// A root with its own canvas at a sorting order, surviving scene loads.
GameObject* CreateOverlayCanvas(std::string name, int sortingOrder);
// A UI object in its parent, anchored and placed in reference pixels (pivot at its middle).
GameObject* PlaceUi(std::string name, GameObject* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    glm::vec2 position, glm::vec2 size);
Text* AddUiText(GameObject* object, std::string text, int fontSize,
                glm::vec4 color = glm::vec4(1.0f));

}  // namespace ringroad
