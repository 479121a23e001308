#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/ValueTraits.h"

namespace ringroad {

struct Keyframe {
  float time = 0;
  float value = 0;
};

// How a curve runs between its keys: straight lines, or eased through each key with tangents
// taken from its neighbours (flat at the ends and at peaks, so it never overshoots a key).
enum class CurveInterpolation { Linear, Smooth };
RINGROAD_ENUM_NAMES(CurveInterpolation, "Linear", "Smooth")

// A value over time given by keys; before the first key and after the last it holds their values.
class AnimationCurve {
 public:
  // More keys than a short effect needs; a file asking for more is refused.
  static constexpr std::size_t kMaxKeys = 64;

  AnimationCurve() = default;
  // Keys are sorted by time; beyond kMaxKeys they are dropped.
  explicit AnimationCurve(std::vector<Keyframe> keys,
                          CurveInterpolation interpolation = CurveInterpolation::Smooth);

  CurveInterpolation interpolation = CurveInterpolation::Smooth;

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  void SetKeys(std::vector<Keyframe> keys);

 private:
  float TangentAt(std::size_t key) const;
  std::vector<Keyframe> keys_;
};

// A curve reads and writes as a list of [time, value] pairs; writing keeps its interpolation.
template <>
struct ValueTraits<AnimationCurve> {
  static constexpr ValueType kType = ValueType::kList;
  static constexpr ValueType kElementType = ValueType::kVector2;
  static Value To(const AnimationCurve& curve) {
    Value::List pairs;
    for (const Keyframe& key : curve.keys()) pairs.emplace_back(glm::vec2(key.time, key.value));
    return pairs;
  }
  static bool From(const Value& value, AnimationCurve& out) {
    std::vector<glm::vec2> pairs;
    if (!ValueTraits<std::vector<glm::vec2>>::From(value, pairs)) return false;
    if (pairs.size() > AnimationCurve::kMaxKeys) return false;
    std::vector<Keyframe> keys;
    for (const glm::vec2& pair : pairs) keys.push_back({pair.x, pair.y});
    out.SetKeys(std::move(keys));
    return true;
  }
};

}  // namespace ringroad
