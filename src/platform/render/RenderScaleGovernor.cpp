/*
 * Collects frame times until a batch is full, then moves the scale by one kStep at most; the calls
 * in between only store a time and count down a hold.
 */
#include "platform/render/RenderScaleGovernor.h"

#include <algorithm>

namespace ringroad {

void RenderScaleGovernor::Restart(float floor, float ceiling) {
  floor_ = floor;
  ceiling_ = std::max(floor, ceiling);
  scale_ = floor;
  lastMedian_ = 0;
  batchesSinceClimb_ = kTrialBatches;
  tooSlow_ = 0;
  holdLeft_ = 0;
  nextHold_ = kFirstHoldFrames;
  framesSeen_ = 0;
}

bool RenderScaleGovernor::Observe(float frameSeconds, float budgetSeconds) {
  // The end of a hold lets the failed scale be tried again, but nextHold_ stays doubled until
  // Restart.
  if (holdLeft_ > 0 && --holdLeft_ == 0) tooSlow_ = 0;
  frames_[static_cast<std::size_t>(framesSeen_++)] = frameSeconds;
  if (framesSeen_ < kFramesJudged) return false;
  framesSeen_ = 0;
  const auto middle = frames_.begin() + kFramesJudged / 2;
  // Reordering the times in place does no harm, as the next batch overwrites them all.
  std::nth_element(frames_.begin(), middle, frames_.end());
  const float median = *middle;
  const bool onTrial = batchesSinceClimb_ < kTrialBatches;
  batchesSinceClimb_ = std::min(batchesSinceClimb_ + 1, kTrialBatches);
  if (median > budgetSeconds && scale_ > floor_) {
    if (onTrial) {
      tooSlow_ = scale_;
      holdLeft_ = nextHold_;
      nextHold_ = std::min(nextHold_ * 2, kLongestHoldFrames);
    }
    // A step down starts no trial, so running over again at the coarser scale sets no hold.
    batchesSinceClimb_ = kTrialBatches;
    lastMedian_ = median;
    scale_ = std::max(floor_, scale_ - kStep);
    return true;
  }
  const float finer = std::min(ceiling_, scale_ + kStep);
  if (finer == scale_ || (tooSlow_ > 0 && finer >= tooSlow_)) return false;
  // Judged as if the whole frame grew with the pixels drawn, which only the world's do, so the
  // step is rarely one too far.
  const float growth = (finer * finer) / (scale_ * scale_);
  // From 0.5 to 0.625 growth is 1.5625, so on a 16 ms budget the median may be at most about 9.2
  // ms.
  if (median * growth > budgetSeconds * kHeadroom) return false;
  lastMedian_ = median;
  batchesSinceClimb_ = 0;
  scale_ = finer;
  return true;
}

}  // namespace ringroad
