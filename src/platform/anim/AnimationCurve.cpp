/*
 * Holds keys sorted by time and reads a value between them. Before the first key and after the
 * last the curve stays at that key's value; in between, Evaluate() finds the two surrounding keys
 * and blends them, either in a straight line or as a cubic whose slopes come from TangentAt().
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace ringroad {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : interpolation(interpolation) {
  SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Cut before sorting, so the keys kept are the first given, not the earliest in time.
  if (keys.size() > kMaxKeys) keys.resize(kMaxKeys);
  // Stable, so keys with equal times keep their given order and act as a jump from the first to
  // the last of them.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_ = std::move(keys);
}

float AnimationCurve::TangentAt(std::size_t key) const {
  if (key == 0 || key + 1 >= keys_.size()) return 0;
  const Keyframe& before = keys_[key - 1];
  const Keyframe& after = keys_[key + 1];
  const float rise = after.value - before.value;
  // A key higher or lower than both neighbours is a peak the curve should rest on.
  const bool peak = (keys_[key].value - before.value) * (after.value - keys_[key].value) <= 0;
  if (peak || after.time <= before.time) return 0;
  // Neighbours at (0, 0) and (1, 2) give a slope of 2 in value per unit of time.
  return rise / (after.time - before.time);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Written so that a time that is not a number reads as the first key.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Finds the first key later than `time`. The checks above ensure that it exists and has a key
  // before it, so i and i + 1 are valid and the span is above zero.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  const std::size_t i = static_cast<std::size_t>(next - keys_.begin()) - 1;
  const Keyframe& from = keys_[i];
  const Keyframe& to = keys_[i + 1];
  const float span = to.time - from.time;
  const float s = (time - from.time) / span;
  if (interpolation == CurveInterpolation::Linear) return from.value + (to.value - from.value) * s;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Slopes are per unit of time, so the span scales them to this segment. Between values 0 and 1
  // with flat ends, s = 0.25 gives about 0.156 where the straight line gives 0.25.
  return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * TangentAt(i) +
         (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * TangentAt(i + 1);
}

}  // namespace ringroad
