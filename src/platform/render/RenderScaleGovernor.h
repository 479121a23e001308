#pragma once

#include <vector>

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
  // A step finer is taken only when frames that grew with the pixels drawn would still end this
  // far inside the budget.
  static constexpr float kHeadroom = 0.9f;
  // A scale that ran over is not tried again for this many frames, twice as long each further
  // time, so a machine on the edge between two steps does not flap between them.
  static constexpr int kFirstHoldFrames = 600;
  static constexpr int kLongestHoldFrames = kFirstHoldFrames * 16;

  RenderScaleGovernor();

  // A new range starts again at its floor; the range in use keeps its scale and what it learned.
  void SetRange(float floor, float ceiling);
  // Takes one frame's time; true when it completed a batch that changed the scale.
  bool Observe(float frameSeconds, float budgetSeconds);
  float scale() const { return scale_; }
  // The median the last step was taken on, in seconds; 0 before any step.
  float lastMedian() const { return lastMedian_; }

 private:
  std::vector<float> frames_;
  float floor_ = 1, ceiling_ = 1, scale_ = 1;
  float lastMedian_ = 0;
  float tooSlow_ = 0;  // the scale that last ran over; 0 when none is held back
  int holdLeft_ = 0;
  int nextHold_ = kFirstHoldFrames;
};

}  // namespace ringroad
