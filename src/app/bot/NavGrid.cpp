#include "app/bot/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace ringroad {
namespace {

constexpr int kMostCells = 200;
// The probe ball floats clear of the ground but meets anything a car would hit.
constexpr float kProbeHeight = 1.3f;
constexpr float kProbeRadius = 1.1f;
constexpr float kNearWallCost = 3.0f;
constexpr float kDangerRadius = 12.0f;  // metres
constexpr float kDangerCost = 25.0f;    // at the point itself, fading to none at the radius

// Solid scenery stops a car; bodies are pushed aside and triggers are driven through, except a
// hurdle, whose touch ends the run.
bool StopsACar(const Collider& collider) {
  if (collider.gameObject().CompareTag("Hardle")) return true;
  return !collider.isTrigger && collider.attachedRigidbody() == nullptr;
}

}  // namespace

void NavGrid::Build(const Vector3& centre, float halfSize, float groundY) {
  size_ = std::clamp(static_cast<int>(std::ceil(2 * halfSize / kCell)), 1, kMostCells);
  origin_ = Vector3(centre.x - size_ * kCell / 2, groundY, centre.z - size_ * kCell / 2);
  blocked_.assign(static_cast<std::size_t>(size_ * size_), 0);
  nearWall_.assign(blocked_.size(), 0);
  for (int i = 0; i < size_ * size_; ++i) {
    const Vector3 probe = CentreOf(i) + Vector3(0, kProbeHeight, 0);
    for (Collider* collider : Physics::OverlapSphere(probe, kProbeRadius)) {
      if (StopsACar(*collider)) {
        blocked_[static_cast<std::size_t>(i)] = 1;
        break;
      }
    }
  }
  for (int z = 0; z < size_; ++z) {
    for (int x = 0; x < size_; ++x) {
      if (!blocked_[static_cast<std::size_t>(z * size_ + x)]) continue;
      for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (Inside(x + dx, z + dz))
            nearWall_[static_cast<std::size_t>((z + dz) * size_ + x + dx)] = 1;
        }
      }
    }
  }
}

int NavGrid::IndexOf(const Vector3& point) const {
  const int x = static_cast<int>(std::floor((point.x - origin_.x) / kCell));
  const int z = static_cast<int>(std::floor((point.z - origin_.z) / kCell));
  return Inside(x, z) ? z * size_ + x : -1;
}

Vector3 NavGrid::CentreOf(int index) const {
  return origin_ + Vector3((static_cast<float>(index % size_) + 0.5f) * kCell, 0,
                           (static_cast<float>(index / size_) + 0.5f) * kCell);
}

bool NavGrid::Blocked(const Vector3& point) const {
  const int index = IndexOf(point);
  return index >= 0 && blocked_[static_cast<std::size_t>(index)];
}

std::vector<Vector3> NavGrid::Path(const Vector3& from, const Vector3& to,
                                   const std::vector<Vector3>& danger) const {
  const int start = IndexOf(from);
  const int goal = IndexOf(to);
  if (start < 0 || goal < 0) return {};
  const auto cells = static_cast<std::size_t>(size_ * size_);
  std::vector<float> cost(cells, std::numeric_limits<float>::infinity());
  std::vector<int> cameFrom(cells, -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const Vector3 goalCentre = CentreOf(goal);
  auto threat = [&](int index) {
    const Vector3 at = CentreOf(index);
    float cost = 0;
    for (const Vector3& point : danger) {
      const float d = std::hypot(at.x - point.x, at.z - point.z);
      if (d < kDangerRadius) cost += kDangerCost * (1 - d / kDangerRadius);
    }
    return cost;
  };
  auto estimate = [&](int index) {
    const Vector3 d = CentreOf(index) - goalCentre;
    return std::sqrt(d.x * d.x + d.z * d.z) / kCell;
  };
  cost[static_cast<std::size_t>(start)] = 0;
  open.push({estimate(start), start});
  while (!open.empty()) {
    const auto [guess, cell] = open.top();
    open.pop();
    if (cell == goal) break;
    if (guess - estimate(cell) > cost[static_cast<std::size_t>(cell)] + 1e-3f) continue;
    const int x = cell % size_, z = cell / size_;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dz == 0) || !Inside(x + dx, z + dz)) continue;
        const int next = (z + dz) * size_ + x + dx;
        const auto n = static_cast<std::size_t>(next);
        // The goal may lie on a blocked cell (an opponent against a wall); it is still the goal.
        if (blocked_[n] && next != goal) continue;
        // No corner cutting between two blocked cells.
        if (dx != 0 && dz != 0 &&
            (blocked_[static_cast<std::size_t>(z * size_ + x + dx)] ||
             blocked_[static_cast<std::size_t>((z + dz) * size_ + x)]))
          continue;
        const float step =
            (dx != 0 && dz != 0 ? 1.4142f : 1.0f) + (nearWall_[n] ? kNearWallCost : 0);
        const float reached = cost[static_cast<std::size_t>(cell)] + step;
        if (reached < cost[n]) {
          cost[n] = reached;
          cameFrom[n] = cell;
          open.push({reached + estimate(next), next});
        }
      }
    }
  }
  if (cameFrom[static_cast<std::size_t>(goal)] < 0 && goal != start) return {};
  std::vector<Vector3> path;
  for (int cell = goal; cell != start && cell >= 0;
       cell = cameFrom[static_cast<std::size_t>(cell)]) {
    path.push_back(CentreOf(cell));
  }
  std::reverse(path.begin(), path.end());
  if (!path.empty()) path.back() = Vector3(to.x, origin_.y, to.z);
  return path;
}

}  // namespace ringroad
