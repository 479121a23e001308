#include "platform/render/SkidMarks.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EnabledList.h"
#include "platform/render/QualitySettings.h"
#include "platform/time/Time.h"

namespace ringroad {
namespace {

// Marks float this far above the ground, so they never flicker into it.
constexpr float kLift = 0.03f;
// A trail that jumps further than this in one step was lifted or put somewhere else.
constexpr float kLongestStep = 3;

}  // namespace

void SkidMarks::Reflect(ClassBuilder<SkidMarks>& reg) {
  reg.Field("maxMarks", &SkidMarks::maxMarks).Range(0, 10000);
  reg.Field("lifetime", &SkidMarks::lifetime).Range(0.1, 600);
  reg.Field("width", &SkidMarks::width).Range(0.01, 5);
  reg.Field("spacing", &SkidMarks::spacing).Range(0.05, 5);
  reg.Field("color", &SkidMarks::color);
  reg.Property("markCount", &SkidMarks::markCount);
}

int SkidMarks::capacity() const {
  if (maxMarks <= 0) return 0;
  const float kept = static_cast<float>(maxMarks) * QualitySettings::current().particleScale;
  return std::max(1, static_cast<int>(std::lround(kept)));
}

const SkidMarks::Mark& SkidMarks::MarkAt(int index) const {
  return ring_[static_cast<std::size_t>((first_ + index) % static_cast<int>(ring_.size()))];
}

float SkidMarks::Opacity(const Mark& mark) const {
  return std::clamp(1.0f - (clock_ - mark.born) / lifetime, 0.0f, 1.0f);
}

void SkidMarks::Lay(int trail, const glm::vec3& point, const glm::vec3& normal) {
  if (trail < 0 || trail >= kMostTrails || glm::length(normal) < 1e-3f) return;
  Trail& t = trails_[static_cast<std::size_t>(trail)];
  const glm::vec3 up = glm::normalize(normal);
  const glm::vec3 lifted = point + up * kLift;
  const glm::vec3 step = lifted - t.point;
  const float length = glm::length(step);
  if (!t.down || length > kLongestStep) {
    // Until it has run a step, a new strip has no heading to lay its first edge across.
    t = {true, false, lifted};
    return;
  }
  if (length < spacing) return;
  const glm::vec3 side = glm::cross(up, step / length);
  if (glm::length(side) < 1e-3f) return;
  const glm::vec3 half = glm::normalize(side) * (width / 2);
  if (!t.edged) {
    t.left = t.point - half;
    t.right = t.point + half;
  }
  // Each quad starts where the last ended, so a curving trail has no gaps.
  Add({{t.left, t.right, lifted + half, lifted - half}, clock_});
  t = {true, true, lifted, lifted - half, lifted + half};
}

void SkidMarks::Lift(int trail) {
  if (trail >= 0 && trail < kMostTrails) trails_[static_cast<std::size_t>(trail)].down = false;
}

void SkidMarks::Add(const Mark& mark) {
  const int most = capacity();
  if (most == 0) return;
  if (static_cast<int>(ring_.size()) != most) {
    // The quality level changed the share: start the ring afresh at its new size.
    ring_.assign(static_cast<std::size_t>(most), mark);
    first_ = count_ = 0;
  }
  if (count_ == most) {
    first_ = (first_ + 1) % most;
    --count_;
  }
  ring_[static_cast<std::size_t>((first_ + count_) % most)] = mark;
  ++count_;
}

const std::vector<SkidMarks*>& SkidMarks::allSystems() {
  return EnabledList<SkidMarks>::Items();
}

void SkidMarks::OnEnable() {
  EnabledList<SkidMarks>::Add(this);
}

void SkidMarks::OnDisable() {
  EnabledList<SkidMarks>::Remove(this);
}

void SkidMarks::Update() {
  clock_ += Time::deltaTime;
  // Marks are laid in order and fade alike, so the faded ones are always the oldest.
  while (count_ > 0 && Opacity(MarkAt(0)) <= 0) {
    first_ = (first_ + 1) % static_cast<int>(ring_.size());
    --count_;
  }
}

}  // namespace ringroad
