#pragma once

#include <vector>

#include "platform/core/Transform.h"

namespace ringroad {

// A top view of the level in square cells, each free or blocked for a car, and the shortest way
// across it. Built from the physics world's own colliders, so it fits any layout.
class NavGrid {
 public:
  static constexpr float kCell = 2.0f;  // metres

  // Surveys the square of `halfSize` metres around `centre`, on the ground at `groundY`.
  void Build(const Vector3& centre, float halfSize, float groundY);
  bool built() const { return size_ > 0; }
  // Cell centres from `from` to `to`, nearest first; empty when `to` cannot be reached. Cells
  // near a point of `danger` cost more, the nearer the more, so the way bends around them.
  std::vector<Vector3> Path(const Vector3& from, const Vector3& to,
                            const std::vector<Vector3>& danger = {}) const;
  bool Blocked(const Vector3& point) const;

 private:
  int IndexOf(const Vector3& point) const;  // -1 outside
  Vector3 CentreOf(int index) const;
  bool Inside(int x, int z) const { return x >= 0 && z >= 0 && x < size_ && z < size_; }

  int size_ = 0;  // cells along each side
  Vector3 origin_{0.0f};
  std::vector<unsigned char> blocked_;
  std::vector<unsigned char> nearWall_;
};

}  // namespace ringroad
