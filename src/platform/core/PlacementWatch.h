#pragma once

#include <vector>

#include "platform/core/Transform.h"

namespace ringroad {

// Tells, without composing a world placement, that a transform's placement is the one it had when
// last noted: the world placement is made of nothing but the local placements up the parent chain,
// so the same chain, bit for bit, gives the same placement. Most of a level stands still, and this
// spares it the composition each time physics or the radar looks.
class PlacementWatch {
 public:
  // False until noted, and after a change anywhere up the chain (a re-parenting changes it too).
  bool Unchanged(const Transform& transform) const;
  // Notes the chain as it is now, or forgets it when what was worked out from it cannot be trusted
  // to come out equal again (a NaN never does).
  void Note(const Transform& transform, bool trusted = true);
  void Forget() { chain_.clear(); }

 private:
  struct Local {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };

  std::vector<Local> chain_;  // the transform's own first, then its parents'
};

}  // namespace ringroad
