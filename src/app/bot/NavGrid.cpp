#include "app/bot/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <span>

#include "app/bot/FlatDistance.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace ringroad {
namespace {

constexpr int kMostCells = 360;
// Surfaces are looked for from this far above the survey's centre, down to as far below it.
constexpr float kSkyAbove = 60.0f;
// Loose bodies (the cars themselves, crates) a downward look passes through, at most.
constexpr int kMostBodiesStacked = 4;
// The probe ball floats clear of the surface but meets anything a car would hit.
constexpr float kProbeHeight = 1.3f;
constexpr float kProbeRadius = 0.95f;  // half a car's width and a little
// A hurdle's touch ends the run, and a car following the way sways a little off it.
constexpr float kHurdleBerth = 1.8f;
// The steepest surface a car is sent along, as the up part of its normal (about 37 degrees).
constexpr float kFlattestNormal = 0.8f;
constexpr float kMostRise = 0.7f;  // metres a car climbs over one cell's run
// Metres of a rise that the slope of the ground does not account for, as up a kerb: more is the
// side of a ramp or a ledge, which a car does not climb however low its neighbour.
constexpr float kMostStep = 0.35f;
constexpr float kMostDrop = 8.0f;   // metres a car drives off and lands on its wheels
constexpr float kClimbCost = 2.0f;  // per metre climbed, on top of the run
constexpr float kNearWallCost = 3.0f;
constexpr float kWalledInCost = 20.0f;  // per blocked cell crossed on the way out
// A car jammed against a wall starts on blocked cells; it leaves them only where nothing stands
// in the way at the height of its bumpers.
constexpr float kBumperHeight = 0.5f;
constexpr float kNoSurface = -std::numeric_limits<float>::infinity();

// Solid scenery stops a car; bodies are pushed aside and triggers are driven through, except a
// hurdle, whose touch ends the run, and whatever the caller asked to keep clear of.
bool StopsACar(const Collider& collider, const char* avoid) {
  if (collider.gameObject().CompareTag("Hardle")) return true;
  if (avoid && collider.gameObject().CompareTag(avoid)) return true;
  return !collider.isTrigger && collider.attachedRigidbody() == nullptr;
}

}  // namespace

void NavGrid::Build(const Vector3& centre, float halfSize, const char* avoid) {
  size_ = std::clamp(static_cast<int>(std::ceil(2 * halfSize / kCell)), 1, kMostCells);
  origin_ = Vector3(centre.x - size_ * kCell / 2, centre.y, centre.z - size_ * kCell / 2);
  const auto cells = static_cast<std::size_t>(size_ * size_);
  height_.assign(cells, kNoSurface);
  slope_.assign(cells, glm::vec2(0.0f));
  blocked_.assign(cells, 0);
  nearWall_.assign(cells, 0);
  FindSurfaces(centre.y + kSkyAbove);
  FindBlocked(avoid);
  MarkNearWalls();
}

void NavGrid::FindSurfaces(float top) {
  const float reach = 2 * kSkyAbove;
  std::vector<Ray> rays(height_.size());
  for (std::size_t i = 0; i < rays.size(); ++i) {
    Vector3 above = CentreOf(static_cast<int>(i));
    above.y = top;
    rays[i] = {above, Vector3(0, -1, 0)};
  }
  const std::vector<std::optional<RaycastHit>> hits =
      Physics::RaycastEach(rays, reach, Physics::kAllLayers, false);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    std::optional<RaycastHit> hit = hits[i];
    // A body lying there is not the ground: look on from just below it.
    for (int stacked = 0; hit && hit->rigidbody && stacked < kMostBodiesStacked; ++stacked) {
      RaycastHit below;
      const Vector3 from = hit->point - Vector3(0, 0.05f, 0);
      const float left = reach - (top - from.y);
      hit.reset();
      if (left > 0 &&
          Physics::Raycast(from, Vector3(0, -1, 0), left, below, Physics::kAllLayers, false)) {
        hit = below;
      }
    }
    if (!hit || hit->rigidbody) continue;
    if (hit->normal.y < kFlattestNormal) blocked_[i] = 1;
    height_[i] = hit->point.y;
    slope_[i] = glm::vec2(-hit->normal.x, -hit->normal.z) / std::max(hit->normal.y, 1e-3f);
  }
}

void NavGrid::FindBlocked(const char* avoid) {
  for (std::size_t i = 0; i < height_.size(); ++i) {
    if (height_[i] == kNoSurface) blocked_[i] = 1;
    if (blocked_[i]) continue;
    const Vector3 probe = CentreOf(static_cast<int>(i)) + Vector3(0, kProbeHeight, 0);
    const std::vector<Collider*> round = Physics::OverlapSphere(probe, kHurdleBerth);
    if (round.empty()) continue;
    const auto hurdle = [](const Collider* c) { return c->gameObject().CompareTag("Hardle"); };
    if (std::any_of(round.begin(), round.end(), hurdle)) {
      blocked_[i] = 1;
      continue;
    }
    for (Collider* collider : Physics::OverlapSphere(probe, kProbeRadius)) {
      if (StopsACar(*collider, avoid)) {
        blocked_[i] = 1;
        break;
      }
    }
  }
}

void NavGrid::MarkNearWalls() {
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
  const float surface = height_[static_cast<std::size_t>(index)];
  return Vector3(origin_.x + (static_cast<float>(index % size_) + 0.5f) * kCell,
                 surface == kNoSurface ? origin_.y : surface,
                 origin_.z + (static_cast<float>(index / size_) + 0.5f) * kCell);
}

bool NavGrid::Covers(const Vector3& point, float margin) const {
  const float span = static_cast<float>(size_) * kCell;
  return point.x >= origin_.x + margin && point.z >= origin_.z + margin &&
         point.x <= origin_.x + span - margin && point.z <= origin_.z + span - margin;
}

bool NavGrid::Blocked(const Vector3& point) const {
  const int index = IndexOf(point);
  return index >= 0 && blocked_[static_cast<std::size_t>(index)];
}

void NavGrid::Close(const Vector3& point, float radius) {
  for (std::size_t i = 0; i < blocked_.size(); ++i) {
    const Vector3 centre = CentreOf(static_cast<int>(i));
    if (FlatDistance(centre, point) <= radius) blocked_[i] = 1;
  }
  MarkNearWalls();
}

bool NavGrid::OpenBetween(const Vector3& from, const Vector3& to) {
  const Vector3 a = from + Vector3(0, kBumperHeight, 0);
  const Vector3 b = to + Vector3(0, kBumperHeight, 0);
  const float length = glm::length(b - a);
  // Looked at from both ends, as a blocked cell's centre may lie inside the wall itself, which a
  // ray leaving from within does not meet.
  const auto clear = [&](const Vector3& origin, const Vector3& end) {
    RaycastHit hit;
    return !Physics::Raycast(origin, (end - origin) / length, length, hit, Physics::kAllLayers,
                             false) ||
           hit.rigidbody != nullptr;
  };
  return length <= 0 || (clear(a, b) && clear(b, a));
}

bool NavGrid::Drivable(std::size_t from, std::size_t to, float run) const {
  const float rise = height_[to] - height_[from];
  const auto size = static_cast<std::size_t>(size_);
  const glm::vec2 step(static_cast<float>(to % size) - static_cast<float>(from % size),
                       static_cast<float>(to / size) - static_cast<float>(from / size));
  const float sloped = kCell * glm::dot(step, (slope_[from] + slope_[to]) / 2.0f);
  return rise <= kMostRise * run && rise <= std::max(sloped, 0.0f) + kMostStep &&
         rise >= -kMostDrop;
}

std::vector<Vector3> NavGrid::Path(const Vector3& from, const Vector3& to) const {
  const int start = IndexOf(from);
  const int goal = IndexOf(to);
  if (start < 0 || goal < 0) return {};
  const auto cells = static_cast<std::size_t>(size_ * size_);
  std::vector<float> cost(cells, std::numeric_limits<float>::infinity());
  std::vector<int> cameFrom(cells, -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const Vector3 goalCentre = CentreOf(goal);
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
    const auto c = static_cast<std::size_t>(cell);
    if (guess - estimate(cell) > cost[c] + 1e-3f) continue;
    const int x = cell % size_, z = cell / size_;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dz == 0) || !Inside(x + dx, z + dz)) continue;
        const int next = (z + dz) * size_ + x + dx;
        const auto n = static_cast<std::size_t>(next);
        // The goal may lie on a blocked cell (an opponent against a wall); it is still the goal.
        // A car jammed against a wall starts on blocked cells and has to cross a few to get out;
        // a real wall's rise still stops it.
        const bool walledIn = blocked_[c] != 0;
        if (blocked_[n] && next != goal && !walledIn) continue;
        // No corner cutting between two blocked cells.
        const bool diagonal = dx != 0 && dz != 0;
        if (!walledIn && diagonal &&
            (blocked_[static_cast<std::size_t>(z * size_ + x + dx)] ||
             blocked_[static_cast<std::size_t>((z + dz) * size_ + x)]))
          continue;
        const float run = diagonal ? 1.4142f : 1.0f;
        if (next != goal && !Drivable(c, n, run)) continue;
        // The car itself stands clear of the wall its cell may lie in.
        const Vector3 leaving =
            cell == start ? Vector3(from.x, CentreOf(cell).y, from.z) : CentreOf(cell);
        if (walledIn && !OpenBetween(leaving, CentreOf(next))) continue;
        const float climb = std::max(0.0f, height_[n] - height_[c]);
        const float step = run + climb * kClimbCost + (nearWall_[n] ? kNearWallCost : 0) +
                           (blocked_[n] ? kWalledInCost : 0);
        const float reached = cost[c] + step;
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
  if (!path.empty()) path.back() = Vector3(to.x, path.back().y, to.z);
  return path;
}

}  // namespace ringroad
