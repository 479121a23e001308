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

  // Counts every change to a transform some watch has noted, at or above the transform it watched,
  // and every re-parenting: while it stays the same, every watch that was unchanged still is.
  static std::uint64_t Moves();
  // Whether a watch has looked through the transform from below it: when none has, only the
  // transform's own watches see it move.
  static bool WatchedBelow(const Transform& transform);
  // Whether a watch has looked at the transform or through it.
  static bool Watched(const Transform& transform);

 private:
  // A number that changes whenever the transform's chain is seen to differ from the last look.
  static std::uint64_t StampOf(const Transform& transform);

  std::uint64_t stamp_ = 0;  // 0: nothing noted
};

}  // namespace ringroad
