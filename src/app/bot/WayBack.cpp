#include "app/bot/WayBack.h"

#include <algorithm>

#include "app/bot/BotDriver.h"
#include "app/bot/FlatDistance.h"
#include "app/bot/NavGrid.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {
namespace {

// The way is kept at points this far apart, this many of them; a place that held the car fast is
// kept clear of by this many metres, and the car backs out of one for at most this long.
constexpr float kTrailStep = 2.0f;
constexpr std::size_t kTrailPoints = 12;
constexpr float kDeadEndRadius = 4.0f;
constexpr float kMostBackingOut = 5.0f;  // seconds
constexpr float kAimBack = 4.0f;         // metres along the way back the tail is aimed at
constexpr float kOut = 1.5f;             // metres from the way's end that count as out

}  // namespace

void WayBack::Lay(const Vector3& at) {
  if (!trail_.empty() && FlatDistance(trail_.back(), at) < kTrailStep) return;
  trail_.push_back(at);
  if (trail_.size() > kTrailPoints) trail_.erase(trail_.begin());
}

void WayBack::Leave(const Vector3& at, NavGrid& grid, BotDriver& driver) {
  deadEnds_.push_back(at);
  grid.Close(at, kDeadEndRadius);
  way_.assign(trail_.rbegin(), trail_.rend());
  std::erase_if(way_,
                [&](const Vector3& point) { return FlatDistance(point, at) < kDeadEndRadius; });
  trail_.clear();
  backingFor_ = way_.empty() ? 0 : kMostBackingOut;
  if (way_.empty()) driver.BackOut();
}

void WayBack::CloseIn(NavGrid& grid) const {
  for (const Vector3& deadEnd : deadEnds_) grid.Close(deadEnd, kDeadEndRadius);
}

bool WayBack::BackingOut(DriveButtons& buttons, const VehicleController& car, BotDriver& driver,
                         float dt) {
  if (backingFor_ <= 0) return false;
  backingFor_ -= dt;
  const Vector3 at = car.transform().position();
  if (FlatDistance(at, way_.back()) < kOut) backingFor_ = 0;
  if (backingFor_ <= 0) return false;
  const auto aim = std::find_if(way_.begin(), way_.end(), [&](const Vector3& point) {
    return FlatDistance(point, at) >= kAimBack;
  });
  driver.Reverse(buttons, car, aim == way_.end() ? way_.back() : *aim);
  return true;
}

}  // namespace ringroad
