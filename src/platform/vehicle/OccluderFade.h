#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace ringroad {

// Draws see-through whatever stands on the line from a camera to what it follows, easing each
// occluder in and out of its fade, so a passing car never blots out the view of the player's.
class OccluderFade {
 public:
  float fade = 0.3f;     // how solid an occluder is drawn
  float sharpness = 10;  // 1/s: how quickly it fades and comes back

  // `followed` and its children are never faded: the ray stops where it meets them.
  void Update(const Vector3& eye, const Vector3& target, const Transform& followed, float dt);
  // Gives every faded renderer its solid look back at once.
  void Clear();

 private:
  struct Faded {
    Ref<MeshRenderer> renderer;
    bool occluding = false;
  };

  void MarkOccluding(const GameObject& occluder);

  std::vector<Faded> faded_;
};

}  // namespace ringroad
