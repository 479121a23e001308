/*
 * Drives a vehicle by keeping a plan of inputs that Update hands to the VehicleController each
 * frame. Watch runs first, timing how long the vehicle has been flipped or stuck, and may switch
 * it to reversing. While it is driving, Think then runs once per think interval: it finds the
 * target, measures free distances through Look and turns them into steering, throttle, brake and
 * nitro. Between thoughts the last plan holds. The race-over flag, the rammer limit and the list
 * of enabled drivers are shared by all drivers, the first two together with the scene they were
 * set in.
 */
#include "platform/vehicle/AiDriver.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace ringroad {
namespace {

// Directions it looks in, in radians from straight ahead; positive is to the right.
constexpr std::array<float, 9> kFan{-1.571f, -1.047f, -0.611f, -0.262f, 0.0f,
                                    0.262f,  0.611f,  1.047f,  1.571f};
// Index of the straight-ahead entry in kFan; it must follow if the fan changes. The fan must also
// stay in ascending order, since Think treats adjacent entries as neighbouring directions.
constexpr std::size_t kAhead = 4;
// Takes in the five middle directions, up to 0.611, so a look costs 5 * 2 + 4 = 14 rays.
constexpr float kCornerRays = 0.7f;  // radians either side within which it looks from both corners
constexpr float kMinSight = 8;       // metres, even at a standstill
constexpr float kMaxSight = 45;
constexpr float kFullLock = 0.5f;        // radians off course that take full steering
// A normal's up part of 0.7 is a slope of about 45 degrees.
constexpr float kDrivableSlope = 0.7f;   // the up part of a surface normal that is ground or ramp
constexpr float kPushableShare = 0.4f;   // bodies lighter than this share of the vehicle are rammed
constexpr float kBrakeDeceleration = 7;  // m/s^2 it counts on when deciding to brake
constexpr float kSafetyMargin = 2;       // metres
constexpr float kKeepSideBonus = 0.3f;
constexpr float kStuckSpeed = 3;  // km/h
constexpr float kStuckSeconds = 1;
constexpr float kReverseSeconds = 1.5f;
constexpr float kFlippedSpeed = 10;  // km/h
constexpr float kFlippedSeconds = 1.5f;
constexpr float kNitroMinDistance = 15;
constexpr float kNitroMaxDistance = 80;
constexpr float kNitroCone = 0.15f;     // radians
constexpr float kFastTurnSpeed = 50;    // km/h above which a full-lock turn eases off the throttle
constexpr float kHoldOffDistance = 20;  // metres from the target where one not ramming waits

// These outlive a scene, so each is stored with the handle of the scene it was set in and stops
// counting once another scene is active.
bool raceIsOver = false;
int raceOverScene = 0;
int rammerLimit = 0;
int rammerLimitScene = 0;
// Every enabled driver, so that each can count the rammers nearer the target than itself.
std::vector<const AiDriver*> enabledDrivers;

int ActiveSceneHandle() {
  return Engine::Exists() ? SceneManager::GetActiveScene().handle : 0;
}

// The heading of a direction on the ground, at unit length. One that points almost straight up or
// down has no heading, so it gives +z rather than dividing by nearly zero.
Vector3 Flat(Vector3 v) {
  v.y = 0;
  const float length = glm::length(v);
  return length > 1e-4f ? v / length : Vector3(0, 0, 1);
}

bool PartOf(const GameObject& object, const GameObject* whole) {
  return whole && (&object == whole || object.transform().IsChildOf(whole->transform()));
}

}  // namespace

void AiDriver::Reflect(ClassBuilder<AiDriver>& reg) {
  reg.Field("target", &AiDriver::target);
  reg.Field("thinkInterval", &AiDriver::thinkInterval);
  reg.Field("useNitro", &AiDriver::useNitro);
  reg.Field("releaseDelay", &AiDriver::releaseDelay).Range(0, 600);
  reg.Property("reversing", &AiDriver::reversing);
  reg.StaticProperty<bool>("raceOver", &AiDriver::raceOver, &AiDriver::SetRaceOver);
  reg.StaticMethod("SetRaceOver", &AiDriver::SetRaceOver);
  reg.StaticMethod("SetRammerLimit", &AiDriver::SetRammerLimit);
}

void AiDriver::SetRammerLimit(int limit) {
  rammerLimit = limit;
  rammerLimitScene = ActiveSceneHandle();
}

void AiDriver::OnEnable() {
  enabledDrivers.push_back(this);
}

void AiDriver::OnDisable() {
  std::erase(enabledDrivers, this);
}

// Counts the drivers strictly nearer the same target. With a limit of 2 and drivers at 5, 9 and 14
// metres, the last counts two and must wait. Drivers at equal distances do not count each other,
// so a tie can let one more through.
bool AiDriver::MayRam(const GameObject& chased) const {
  if (rammerLimit <= 0 || rammerLimitScene != ActiveSceneHandle()) return true;
  const Vector3 at = chased.transform().position();
  auto away = [&](const AiDriver& driver) {
    return glm::length(driver.transform().position() - at);
  };
  const float own = away(*this);
  int nearer = 0;
  for (const AiDriver* other : enabledDrivers) {
    // One still waiting out its delay takes no place among the rammers.
    const bool setOff = other->age_ >= other->releaseDelay;
    if (other != this && setOff && other->target.Get() == &chased && away(*other) < own) ++nearer;
  }
  return nearer < rammerLimit;
}

void AiDriver::SetRaceOver(bool over) {
  raceIsOver = over;
  raceOverScene = ActiveSceneHandle();
}

bool AiDriver::raceOver() {
  return raceIsOver && raceOverScene == ActiveSceneHandle();
}

void AiDriver::Start() {
  // Drivers look round in turn rather than all in one frame.
  int earlier = 0;
  for (const auto& object : Engine::Instance().objects()) {
    if (object.get() == &gameObject()) break;
    if (object->GetComponent<AiDriver>()) ++earlier;
  }
  constexpr int kSlots = 6;
  // Starts each driver's clock in one of six slots by its place among the drivers: with an
  // interval of 0.1 s, one with two before it starts at 0.033 s. The seventh shares the first
  // one's slot.
  sinceThought_ = thinkInterval * static_cast<float>(earlier % kSlots) / kSlots;
  if (VehicleController* vehicle = GetComponent<VehicleController>()) Think(*vehicle);
}

void AiDriver::Update() {
  VehicleController* vehicle = GetComponent<VehicleController>();
  if (!vehicle) return;
  if (raceOver()) {
    // Ends any backing out, so that reversing() does not stay true after the race.
    mode_ = Mode::Drive;
    plan_ = VehicleInput{0, 0, 0, false, true};
    vehicle->input = plan_;
    return;
  }
  const float dt = Time::deltaTime;
  // Neither Watch nor Think runs during the wait, so standing still here is not taken for being
  // stuck. The clock stops on reaching the delay, which is what MayRam checks.
  if (age_ < releaseDelay) {
    age_ += dt;
    vehicle->input = VehicleInput{0, 0, 0, false, true};
    return;
  }
  // Comes before the interval test because, when backing out ends, it sets sinceThought_ to the
  // full interval, so a new plan is made in the same frame.
  Watch(*vehicle, dt);
  sinceThought_ += dt;
  if (mode_ == Mode::Drive && sinceThought_ >= thinkInterval) {
    // Keeps the remainder, so drivers hold their places in the rota: 0.13 s at an interval of 0.1
    // leaves 0.03. A long frame still gives one thought, not several. The floor keeps an interval
    // of 0 from making fmod return NaN.
    sinceThought_ = std::fmod(sinceThought_, std::max(thinkInterval, 1e-3f));
    Think(*vehicle);
  }
  vehicle->input = plan_;
}

GameObject* AiDriver::FindTarget() {
  if (GameObject* chosen = target.Get()) return chosen;
  VehicleController* player = VehicleController::ActivePlayerCar();
  // Stored in target because MayRam and Look read it there.
  if (player) target = &player->gameObject();
  return player ? &player->gameObject() : nullptr;
}

void AiDriver::Watch(VehicleController& vehicle, float dt) {
  const float speed = vehicle.currentSpeed;
  flippedTime_ = vehicle.IsUpsideDown() && speed < kFlippedSpeed ? flippedTime_ + dt : 0;
  if (flippedTime_ > kFlippedSeconds) {
    vehicle.ResetUpright();
    flippedTime_ = stuckTime_ = 0;
    mode_ = Mode::Drive;
    return;
  }
  if (mode_ == Mode::Drive) {
    // Counts only while the plan asks for real throttle, so waiting or braking is not taken for
    // being stuck. One frame at speed starts the count again.
    stuckTime_ = plan_.throttle > 0.5f && speed < kStuckSpeed ? stuckTime_ + dt : 0;
    if (stuckTime_ <= kStuckSeconds) return;
    // Back out turning the other way, so the nose swings clear of what held it.
    mode_ = Mode::Reverse;
    modeTime_ = stuckTime_ = 0;
    plan_ = VehicleInput{0, 1, lastChoice_ > 0 ? -1.0f : 1.0f, false, false};
    return;
  }
  modeTime_ += dt;
  // The first second is not judged, since backing out begins from near standstill.
  const bool blockedBehind = modeTime_ > kStuckSeconds && speed < kStuckSpeed;
  if (modeTime_ > kReverseSeconds || blockedBehind) {
    mode_ = Mode::Drive;
    sinceThought_ = thinkInterval;
  }
}

std::vector<float> AiDriver::Look(VehicleController& vehicle, float reach) {
  const Vector3 forward = Flat(transform().forward());
  // Forward turned a quarter to the right on the ground: (0, 0, 1) gives (1, 0, 0).
  const Vector3 right(forward.z, 0, -forward.x);
  // Starts just past the front bumper, so that the rays do not begin inside the vehicle's own
  // body.
  const Vector3 front = transform().position() + forward * probeAhead_ + Vector3(0, 0.2f, 0);
  // Ahead it looks from both front corners, so a way counts as free only if the whole car fits;
  // to the sides one ray will do, as the car turns before it gets there.
  std::vector<Ray> rays;
  std::vector<std::size_t> slots;  // the fan direction each ray looks in
  for (std::size_t i = 0; i < kFan.size(); ++i) {
    const Vector3 direction = forward * std::cos(kFan[i]) + right * std::sin(kFan[i]);
    if (std::fabs(kFan[i]) > kCornerRays) {
      rays.push_back({front, direction});
      slots.push_back(i);
      continue;
    }
    rays.push_back({front - right * halfWidth_, direction});
    rays.push_back({front + right * halfWidth_, direction});
    slots.insert(slots.end(), {i, i});
  }
  const GameObject* aimedAt = target.Get();
  const float mass = vehicle.tuning().mass;
  // Starts at the full reach, so a direction where nothing blocks reads as wholly free.
  std::vector<float> free(kFan.size(), reach);
  const auto hits = Physics::RaycastFan(rays, reach, Physics::kAllLayers, false);
  for (std::size_t r = 0; r < hits.size(); ++r) {
    if (!hits[r]) continue;
    const RaycastHit& hit = *hits[r];
    const Rigidbody* body = hit.rigidbody;
    // Ground and ramps, the target with its child objects, and light loose bodies do not block.
    // For a vehicle of mass 1000 the limit is 400: a body of 300 is rammed, one of 500 is steered
    // round.
    const bool blocks = hit.normal.y < kDrivableSlope &&
                        !PartOf(hit.collider->gameObject(), aimedAt) &&
                        (!body || body->isKinematic || body->mass >= kPushableShare * mass);
    // Where two corner rays share a direction, the shorter distance wins.
    if (blocks) free[slots[r]] = std::min(free[slots[r]], hit.distance);
  }
  return free;
}

void AiDriver::Think(VehicleController& vehicle) {
  GameObject* chased = FindTarget();
  if (!chased) {
    plan_ = VehicleInput{0, 0, 0, false, true};
    return;
  }
  if (auto* body = GetComponent<Rigidbody>()) {
    btVector3 low, high;
    // The identity transform gives the box in the body's own axes, however the vehicle is turned.
    // Sizes that are not plausible leave the earlier values in place.
    body->body().getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    if (high.z() > 0 && high.z() < 50) probeAhead_ = high.z() + 0.3f;
    if (high.x() > 0 && high.x() < 50) halfWidth_ = std::max(-low.x(), high.x()) + 0.2f;
  }
  const float speed = vehicle.currentSpeed / 3.6f;
  const Vector3 position = transform().position();
  Vector3 aim = chased->transform().position();
  // Aim where the target will be by the time it is reached, within reason.
  if (auto* body = chased->GetComponent<Rigidbody>()) {
    // Seconds until it gets there: 30 metres at 20 m/s is 1.5, cut to 1.2. The floor of 8 m/s
    // avoids dividing by zero at a standstill.
    const float lead = std::clamp(glm::length(aim - position) / std::max(speed, 8.0f), 0.0f, 1.2f);
    aim += body->velocity() * lead;
  }
  const Vector3 forward = Flat(transform().forward());
  const Vector3 right(forward.z, 0, -forward.x);
  Vector3 toAim = aim - position;
  toAim.y = 0;
  const float distance = glm::length(toAim);
  // Positive to the right, as in kFan, so the two can be compared directly.
  const float aimAngle = std::atan2(glm::dot(toAim, right), glm::dot(toAim, forward));
  if (distance < kHoldOffDistance && !MayRam(*chased)) {
    plan_ = VehicleInput{0, 0, 0, false, true};
    return;
  }

  // At 20 m/s with 1.4 s of sight this is 8 + 28 = 36 metres.
  const float reach = std::clamp(kMinSight + speed * sightSeconds, kMinSight, kMaxSight);
  const std::vector<float> free = Look(vehicle, reach);
  // Takes in the neighbouring directions, so that a gap only one ray wide does not count as clear.
  auto clearAround = [&](std::size_t i) {
    float clear = free[i];
    if (i > 0) clear = std::min(clear, free[i - 1]);
    if (i + 1 < free.size()) clear = std::min(clear, free[i + 1]);
    return clear;
  };
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < kFan.size(); ++i) {
    if (std::fabs(kFan[i] - aimAngle) < std::fabs(kFan[nearest] - aimAngle)) nearest = i;
  }
  // Goes straight at the aim if it lies within the fan and the way is clear as far as the aim or
  // the reach, whichever is nearer; what stands beyond the aim does not matter.
  const bool direct = std::fabs(aimAngle) <= kFan.back() &&
                      clearAround(nearest) >= std::min(reach, distance) - 1e-3f;
  float chosen = aimAngle;
  if (!direct) {
    float best = -1e9f;
    for (std::size_t i = 0; i < kFan.size(); ++i) {
      const float sameSide = kFan[i] * lastChoice_ > 0 ? kKeepSideBonus : 0.0f;
      // Free way counts up to 2 and pointing at the aim up to 1. With the aim dead ahead and 6 of
      // 30 metres free, straight on scores 0.4 + 1 = 1.4, while a clear way at 0.611 scores 2 +
      // 0.82 and wins. The bonus settles near ties for the side last taken.
      const float score = 2 * free[i] / reach + std::cos(kFan[i] - aimAngle) + sameSide;
      if (score > best) {
        best = score;
        chosen = kFan[i];
      }
    }
  }
  lastChoice_ = chosen;

  plan_ = VehicleInput{};
  plan_.steer = std::clamp(chosen / kFullLock, -1.0f, 1.0f);
  // Braking distance plus a margin: at 20 m/s, 400 / 14 + 2 is about 30.6 metres.
  const float stopping = speed * speed / (2 * kBrakeDeceleration) + kSafetyMargin;
  // A choice that already takes full steering does not brake, as it turns away from what is ahead.
  const bool wallAhead = !direct && free[kAhead] < stopping && std::fabs(chosen) < kFullLock;
  if (wallAhead) {
    plan_.brake = 1;
  } else {
    const bool hardTurn = std::fabs(plan_.steer) >= 1 && vehicle.currentSpeed > kFastTurnSpeed;
    plan_.throttle = hardTurn ? 0.5f : 1.0f;
  }
  plan_.nitro = useNitro && direct && std::fabs(aimAngle) < kNitroCone &&
                distance > kNitroMinDistance && distance < kNitroMaxDistance;
}

}  // namespace ringroad
