/*
 * Awake draws random spots in the outer rectangle, rejects those inside the inner one and places a
 * piece at each spot that is left, until enough stand or the tries run out. The pieces become
 * children of this object.
 */
#include "course/SceneryScatter.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace ringroad {

void SceneryScatter::Reflect(ClassBuilder<SceneryScatter>& reg) {
  reg.Field("pieces", &SceneryScatter::pieces);
  reg.Field("clear", &SceneryScatter::clear);
  reg.Field("reach", &SceneryScatter::reach);
  reg.Field("count", &SceneryScatter::count);
  reg.Field("seed", &SceneryScatter::seed);
}

void SceneryScatter::Awake() {
  if (pieces.empty()) return;
  const glm::vec2 outer = glm::clamp(reach, glm::vec2(0.0f), glm::vec2(kMostReach));
  const glm::vec2 inner = glm::clamp(clear, glm::vec2(0.0f), outer);
  // A spot is refused only when it is inside on both axes, so room on one axis is enough to go on.
  if (outer.x <= inner.x && outer.y <= inner.y) return;
  // A generator of its own, so dressing a level never shifts the game's random numbers.
  std::mt19937 random(static_cast<std::uint32_t>(seed));
  std::uniform_real_distribution<float> across(-1, 1), turn(0, glm::two_pi<float>());
  const int wanted = std::clamp(count, 0, kMostPieces);
  int placed = 0;
  // Twenty tries a piece bound the loop when the ring is thin or entries are empty: 60 pieces get
  // at most 1200 tries, and fewer may end up placed.
  for (int tries = 0; placed < wanted && tries < wanted * 20; ++tries) {
    const glm::vec2 at(across(random) * outer.x, across(random) * outer.y);
    // Heading and piece are drawn before the tests below, so a refused spot uses up its random
    // numbers too and a different clear rectangle leaves the later tries unchanged.
    const float heading = turn(random);
    const auto which = static_cast<std::size_t>(random() % pieces.size());
    if (std::abs(at.x) < inner.x && std::abs(at.y) < inner.y) continue;
    if (!pieces[which]) continue;
    const Vector3 position = transform().position() + Vector3(at.x, 0, at.y);
    GameObject* piece =
        Instantiate(pieces[which], position, glm::angleAxis(heading, glm::vec3(0, 1, 0)));
    if (piece) piece->transform().SetParent(&transform(), true);
    ++placed;
  }
}

}  // namespace ringroad
