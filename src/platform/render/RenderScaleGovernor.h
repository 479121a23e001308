#pragma once

#include <array>

namespace ringroad {

// Chooses the share of the window's width and height the world is drawn at from how long the
// loop's recent frames took: a step finer when they clearly leave time over, a step coarser when
// they run over the budget, always between a quality level's floor and ceiling. Frames are judged
// in batches by their median, so a lone slow frame moves nothing and the world's render targets
// are remade at most once a batch.
class RenderScaleGovernor {
 public:
  static constexpr int kFramesJudged = 30;
  static constexpr float kStep = 0.125f;
  // A step finer is taken only when frames that grew with the pixels drawn would still take at
  // most this share of the budget.
  static constexpr float kHeadroom = 0.9f;
  // A scale that ran over within this many batches of being climbed to was a step too far: it
  // is not tried again for a hold of frames, twice as long each further time, so a machine on
  // the edge between two steps does not flap between them. A scale that ran over later met a
  // heavier scene or a busier machine, and is tried again as soon as frames leave room.
  static constexpr int kTrialBatches = 4;
  static constexpr int kFirstHoldFrames = 600;
  static constexpr int kLongestHoldFrames = kFirstHoldFrames * 16;

  // Starts again at the floor, forgetting what the frames taught.
  void Restart(float floor, float ceiling);
  // Takes one frame's time; true when it completed a batch that changed the scale.
  bool Observe(float frameSeconds, float budgetSeconds);
  float scale() const { return scale_; }
  // The median the last step was taken on, in seconds; 0 before any step.
  float lastMedian() const { return lastMedian_; }

 private:
  std::array<float, kFramesJudged> frames_{};
  int framesSeen_ = 0;
  float floor_ = 1, ceiling_ = 1, scale_ = 1;
  float lastMedian_ = 0;
  int batchesSinceClimb_ = kTrialBatches;
  float tooSlow_ = 0;  // the scale held back after its trial; 0 when none is
  int holdLeft_ = 0;
  int nextHold_ = kFirstHoldFrames;
};

}  // namespace ringroad
