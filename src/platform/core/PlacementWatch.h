#pragma once

#include <cstdint>

#include "platform/core/Transform.h"

namespace ringroad {

// Tells, without composing a world placement, that a transform's placement is the one it had when
// last noted: the world placement is made of nothing but the local placements up the parent chain,
// so the same chain, bit for bit, gives the same placement. Most of a level stands still, and this
// spares it the composition each time physics or the radar looks.
class PlacementWatch {
 public:
  // While a round is open, each transform is compared with what was last seen of it only once,
  // however many watches below it ask; nothing may move a transform until the round closes.
  class Round {
   public:
    Round();
    ~Round();
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;

   private:
    std::uint64_t enclosing_;
  };

  // False until noted, and after a change anywhere up the chain (a re-parenting changes it too).
  bool Unchanged(const Transform& transform) const;
  // Notes the chain as it is now, or forgets it when what was worked out from it cannot be trusted
  // to come out equal again (a NaN never does).
  void Note(const Transform& transform, bool trusted = true);
  void Forget() { stamp_ = 0; }

 private:
  // A number that changes whenever the transform's chain is seen to differ from the last look.
  static std::uint64_t StampOf(const Transform& transform);

  std::uint64_t stamp_ = 0;  // 0: nothing noted
};

}  // namespace ringroad
