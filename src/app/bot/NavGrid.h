#pragma once

#include <vector>

#include "platform/core/Transform.h"

namespace ringroad {

// A top view of the level in square cells, each with the height of the surface a car would drive
// on there and whether a car fits, and the shortest way across it. Built from the physics world's
// own colliders, so it fits any layout: ramps and tiers are climbed where they rise gently, a
// drop is driven off, a step or a bank too steep is a wall.
class NavGrid {
 public:
  static constexpr float kCell = 2.0f;  // metres

  // Surveys the square of `halfSize` metres around `centre`, looking for surfaces from well above
  // it. `avoid` names a tag whose triggers are to be kept clear of, as if they were walls.
  void Build(const Vector3& centre, float halfSize, const char* avoid = nullptr);
  bool built() const { return size_ > 0; }
  Vector3 centre() const {
    return origin_ +
           Vector3(static_cast<float>(size_) * kCell / 2, 0, static_cast<float>(size_) * kCell / 2);
  }
  // Whether `point` lies within the surveyed square, `margin` metres in from its edge.
  bool Covers(const Vector3& point, float margin) const;
  // Points on the surface from `from` to `to`, nearest first; empty when `to` cannot be reached.
  std::vector<Vector3> Path(const Vector3& from, const Vector3& to) const;
  bool Blocked(const Vector3& point) const;
  // Blocks every cell within `radius` metres of `point`, as a place found to hold a car fast that
  // the colliders alone do not show.
  void Close(const Vector3& point, float radius);

 private:
  int IndexOf(const Vector3& point) const;  // -1 outside
  Vector3 CentreOf(int index) const;        // on the cell's surface
  bool Inside(int x, int z) const { return x >= 0 && z >= 0 && x < size_ && z < size_; }
  // Whether a car can go from one cell to its neighbour: up a gentle rise, or down any drop.
  bool Drivable(std::size_t from, std::size_t to, float run) const;
  // Whether nothing fixed stands between two points on the surface at a car's bumper height.
  static bool OpenBetween(const Vector3& from, const Vector3& to);
  void FindSurfaces(float top);
  void FindBlocked(const char* avoid);
  void MarkNearWalls();

  int size_ = 0;  // cells along each side
  Vector3 origin_{0.0f};
  std::vector<float> height_;     // of each cell's surface
  std::vector<glm::vec2> slope_;  // of each cell's surface: metres of rise per metre along x and z
  std::vector<unsigned char> blocked_;
  std::vector<unsigned char> nearWall_;
};

}  // namespace ringroad
