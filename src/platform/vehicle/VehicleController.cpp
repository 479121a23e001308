/*
 * Turns a driver's input into forces on a Bullet raycast vehicle and holds that vehicle steady.
 * OnEnable builds the wheels around the Rigidbody when needed and adds an action to the physics
 * world, through which FixedUpdate runs: it bounds the input, steers, drives, applies drag,
 * updates the wheels and stabilises, in that order. Steering and drive work from the speed
 * measured at the start of the step. Update and LateUpdate then pass the results to the nitro bar,
 * the engine sound and the wheel visuals. OnDisable takes the action out again, and a new tuning
 * goes through the same disable and enable.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/EngineRevs.h"
#include "platform/vehicle/VehicleAction.h"
#include "platform/vehicle/VehicleRaycaster.h"

namespace ringroad {
namespace {

// Serves the spring load limit and the lean angle here; it does not set the world's gravity.
constexpr float kGravity = 9.81f;
constexpr float kKmhPerMs = 3.6f;
// A wheel's spring gives up past this many times the whole vehicle's weight.
constexpr float kSuspensionLoadLimit = 4;
// Below this the brake pedal reverses and the throttle stops a backward roll, in km/h.
constexpr float kShiftSpeed = 2;
constexpr float kReverseForceShare = 0.6f;
// The band below the speed limit over which the engine fades out, as a share of the limit.
constexpr float kLimiterBand = 0.08f;
// Rolling resistance and engine braking when nothing is pressed, in m/s^2.
constexpr float kCoastDeceleration = 0.7f;
constexpr float kHandbrakeShare = 0.6f;  // of the brake force, on the rear wheels
constexpr float kHandbrakeGrip = 0.55f;  // of the grip left to the rear wheels: they slide
// Steering that comes back towards centre, or crosses it, moves this many times faster than
// steering that winds on.
constexpr float kSteerReturnFactor = 1.6f;
// Two-wheeled vehicles: how hard they hold their lean, and the most they lean into a turn.
constexpr float kBalanceStiffness = 150;
// Just under the critical value for the stiffness, 2 * sqrt(150) or about 24.5, so the lean
// settles with hardly any swing.
constexpr float kBalanceDamping = 24;
constexpr float kMaxLeanRadians = 0.35f;
// No crash may spin a vehicle faster, in radians per second, or throw it faster than this many
// times its own speed limit.
constexpr float kMaxAngularSpeed = 6;
constexpr float kMaxSpeedFactor = 1.8f;
// An up axis of height 0.3 means a tilt of about 73 degrees, so a vehicle on its side counts too.
constexpr float kUpsideDownUp = 0.3f;  // the up axis's height below which a vehicle lies over

// NaN and infinities become 0, because std::clamp would hand NaN straight back and it would spread
// into the physics state. The ranges passed in this file all contain 0.
float Sanitised(float value, float low, float high) {
  return std::isfinite(value) ? std::clamp(value, low, high) : 0.0f;
}

// The engine's share left at a speed under a limit, both km/h.
float Limiter(float speed, float limit) {
  if (limit <= 0) return 0;
  // With a limit of 100 the engine has its full share up to 92, half at 96 and none from 100 on.
  // Beyond the limit the share stays 0, so the limiter never brakes.
  return std::clamp((limit - speed) / (kLimiterBand * limit), 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

void VehicleController::Reflect(ClassBuilder<VehicleController>& reg) {
  reg.Field("currentSpeed", &VehicleController::currentSpeed);
  reg.Field("nitro", &VehicleController::nitro);
  reg.Field("canControl", &VehicleController::canControl);
  // The driver's input is reachable by these dotted names and also through the short property
  // names below; both reach the same VehicleInput.
  reg.Field("input.throttle", &VehicleController::input, &VehicleInput::throttle);
  reg.Field("input.brake", &VehicleController::input, &VehicleInput::brake);
  reg.Field("input.steer", &VehicleController::input, &VehicleInput::steer);
  reg.Field("input.nitro", &VehicleController::input, &VehicleInput::nitro);
  reg.Field("input.handbrake", &VehicleController::input, &VehicleInput::handbrake);
  reg.Field("isPlayerCar", &VehicleController::isPlayerCar);
  reg.Field("nitroBar", &VehicleController::nitroBar);
  reg.Field("engineSound", &VehicleController::engineSound);
  reg.Field("minEngineSoundPitch", &VehicleController::minEngineSoundPitch);
  reg.Field("maxEngineSoundPitch", &VehicleController::maxEngineSoundPitch);
  reg.Field("minEngineSoundVolume", &VehicleController::minEngineSoundVolume);
  reg.Field("maxEngineSoundVolume", &VehicleController::maxEngineSoundVolume);
  reg.Property("throttle", &VehicleController::throttle, &VehicleController::SetThrottle);
  reg.Property("brake", &VehicleController::brake, &VehicleController::SetBrake);
  reg.Property("steer", &VehicleController::steer, &VehicleController::SetSteer);
  reg.Property("nitroPressed", &VehicleController::nitroPressed,
               &VehicleController::SetNitroPressed);
  reg.Property("forwardSpeed", &VehicleController::forwardSpeed);
  reg.Property("revs", &VehicleController::revs);
  reg.Property("engineSoundEnabled", &VehicleController::engineSoundEnabled,
               &VehicleController::SetEngineSoundEnabled);
  reg.Method("ResetUpright", &VehicleController::ResetUpright);
}

VehicleController::VehicleController() {
  // world_ is still null here, so this stores the tuning and leaves the wheels to OnEnable.
  SetTuning(DefaultVehicleTuning());
}

VehicleController::~VehicleController() {
  // Bullet's world keeps a bare pointer to the action, and the action calls back into this object,
  // so it must leave before they are destroyed. Comparing with the current world first avoids
  // touching a world that is already gone.
  if (world_ && world_ == PhysicsWorld::Current()) {
    world_->dynamicsWorld().removeAction(action_.get());
  }
}

void VehicleController::SetTuning(const VehicleTuning& tuning) {
  // The caller has to validate: with NDEBUG this check vanishes, and later steps divide by
  // topSpeed.
  assert(Validate(tuning).empty());
  tuning_ = tuning;
  // The public sound fields are overwritten, so a range of one's own must be set after the tuning.
  minEngineSoundPitch = tuning.minEngineSoundPitch;
  maxEngineSoundPitch = tuning.maxEngineSoundPitch;
  minEngineSoundVolume = tuning.minEngineSoundVolume;
  maxEngineSoundVolume = tuning.maxEngineSoundVolume;
  rebuild_ = true;
  // A vehicle already on the road takes its new wheels at once.
  if (world_) {
    // The old action has to be out of the world before Build replaces and frees it.
    OnDisable();
    OnEnable();
  }
}

int VehicleController::WheelCount() const {
  return tuning_.twoWheeled ? 2 : 4;
}

// Counts the contacts of the latest wheel ray casts, so the answer is as old as the last
// updateVehicle.
int VehicleController::WheelsOnGround() const {
  if (!vehicle_) return 0;
  int touching = 0;
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    if (vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact) ++touching;
  }
  return touching;
}

bool VehicleController::IsUpsideDown() const {
  return transform().up().y < kUpsideDownUp;
}

Pose VehicleController::WheelPose(int index) const {
  if (!vehicle_ || index < 0 || index >= vehicle_->getNumWheels()) return {};
  return FromBullet(vehicle_->getWheelTransformWS(index));
}

void VehicleController::SetEngineSoundEnabled(bool enabled) {
  // Stored before the source is looked up, so the choice holds even while no source is set.
  soundEnabled_ = enabled;
  AudioSource* sound = engineSound.Get();
  if (!sound) return;
  if (!enabled) {
    sound->Stop();
  } else if (!sound->isPlaying() && sound->isActiveAndEnabled()) {
    sound->Play();
  }
}

void VehicleController::ResetUpright() {
  Vector3 heading = transform().forward();
  heading.y = 0;
  // With the nose straight up or down no heading is left, so it comes from the right axis: (1, 0,
  // 0) crossed with world up gives (0, 0, 1), the forward that belongs to it.
  if (glm::length(heading) < 1e-3f) heading = glm::cross(transform().right(), Vector3(0, 1, 0));
  const float yaw = std::atan2(heading.x, heading.z);
  const float lift = tuning_.suspensionRestLength + tuning_.wheelRadius;
  transform().SetPosition(transform().position() + Vector3(0, lift, 0));
  transform().SetRotation(glm::angleAxis(yaw, Vector3(0, 1, 0)));
  steer_ = 0;
  if (!body_) return;
  body_->SetVelocity(Vector3(0.0f));
  body_->SetAngularVelocity(Vector3(0.0f));
  if (vehicle_) vehicle_->resetSuspension();
}

void VehicleController::OnEnable() {
  // Comes before the checks below, so a vehicle without a body or a world is listed although no
  // step drives it.
  EnabledList<VehicleController>::Add(this);
  body_ = GetComponent<Rigidbody>();
  if (!body_) {
    Log::Error("VehicleController on " + gameObject().name() + " needs a Rigidbody on its object");
    return;
  }
  body_->mass = tuning_.mass;
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) return;
  // The raycaster is tied to one world, so a different world needs new wheels even when the tuning
  // is unchanged.
  if (rebuild_ || builtFor_ != world) Build(*world);
  world->dynamicsWorld().addAction(action_.get());
  world_ = world;
}

void VehicleController::OnDisable() {
  EnabledList<VehicleController>::Remove(this);
  if (world_ && world_ == PhysicsWorld::Current()) {
    world_->dynamicsWorld().removeAction(action_.get());
  }
  // Null marks the action as out of any world. The wheels stay built, so enabling again in the
  // same world skips Build.
  world_ = nullptr;
}

void VehicleController::Build(PhysicsWorld& world) {
  const VehicleTuning& t = tuning_;
  btRigidBody& chassis = body_->body();
  raycaster_ = std::make_unique<VehicleRaycaster>(world.dynamicsWorld(), chassis);
  btRaycastVehicle::btVehicleTuning wheels;
  wheels.m_suspensionStiffness = t.suspensionStiffness;
  wheels.m_suspensionCompression = t.suspensionCompression;
  wheels.m_suspensionDamping = t.suspensionDamping;
  // Bullet wants this one in centimetres: 0.2 m becomes 20.
  wheels.m_maxSuspensionTravelCm = t.suspensionTravel * 100;
  wheels.m_frictionSlip = t.grip;
  // For 1100 kg this is 1100 * 9.81 * 4, about 43,000 N for each wheel.
  wheels.m_maxSuspensionForce = t.mass * kGravity * kSuspensionLoadLimit;
  vehicle_ = std::make_unique<btRaycastVehicle>(wheels, &chassis, raycaster_.get());
  // Axis indices for right, up and forward: X, Y and Z.
  vehicle_->setCoordinateSystem(0, 1, 2);
  // Each spring hangs its wheel's centre level with the chassis floor when at rest.
  const float mount = t.suspensionRestLength - t.centreOfMassHeight;
  const float front = t.wheelbase / 2;
  const float side = t.twoWheeled ? 0 : t.track / 2;
  // Front comes before rear and left before right. Steer turns wheels 0 and 1 by index and the
  // wheel visuals follow the same order, so it must not change.
  std::vector<btVector3> points;
  if (t.twoWheeled) {
    points = {{0, mount, front}, {0, mount, -front}};
  } else {
    points = {
        {-side, mount, front}, {side, mount, front}, {-side, mount, -front}, {side, mount, -front}};
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool isFront = points[i].z() > 0;
    btWheelInfo& wheel = vehicle_->addWheel(points[i], btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                            t.suspensionRestLength, t.wheelRadius, wheels, isFront);
    // At 0 Bullet applies the tyres' side force level with the centre of mass, so cornering does
    // not tip a two-wheeler and its lean is left to Stabilise.
    wheel.m_rollInfluence = t.twoWheeled ? 0 : t.rollInfluence;
  }
  vehicle_->resetSuspension();
  action_ = std::make_unique<VehicleAction>([this](float dt) { FixedUpdate(dt); });
  builtFor_ = &world;
  rebuild_ = false;
}

void VehicleController::FixedUpdate(float dt) {
  if (!body_ || !body_->inWorld()) return;
  btRigidBody& chassis = body_->body();
  // Starts neutral, so without control even a held handbrake is ignored.
  VehicleInput in;
  if (canControl) {
    in.throttle = Sanitised(input.throttle, 0, 1);
    in.brake = Sanitised(input.brake, 0, 1);
    in.steer = Sanitised(input.steer, -1, 1);
    in.nitro = input.nitro;
    in.handbrake = input.handbrake;
  }
  // The handbrake is left out, since holding it is no reason to wake a vehicle at rest.
  const bool pressed = in.throttle > 0 || in.brake > 0 || in.steer != 0 || in.nitro;
  // A resting vehicle may sleep like any body; it wakes when driven or struck.
  if (!chassis.isActive()) {
    if (!pressed) return;
    chassis.activate(true);
  }
  const btVector3 velocity = chassis.getLinearVelocity();
  const btVector3 forward = chassis.getWorldTransform().getBasis().getColumn(2);
  // Sliding sideways at 10 m/s gives a currentSpeed of 36 km/h but a forwardSpeed_ of 0.
  forwardSpeed_ = velocity.dot(forward) * kKmhPerMs;
  currentSpeed = velocity.length() * kKmhPerMs;

  // Steer and Drive only set wheel values, which updateVehicle turns into impulses. Stabilise
  // comes last so that its speed caps also cover what those impulses added.
  Steer(in, dt);
  Drive(in, dt);
  // Multiplied by the velocity again below, this makes drag grow with the square of speed: 0.4 at
  // 30 m/s gives 360 N.
  const float drag = tuning_.dragCoefficient * velocity.length();
  chassis.applyCentralImpulse(-velocity * (drag * dt));
  vehicle_->updateVehicle(dt);
  Stabilise(dt);
  revs_ = EngineRevs(std::fabs(forwardSpeed_) / tuning_.topSpeed, appliedThrottle_);
}

void VehicleController::Steer(const VehicleInput& in, float dt) {
  const bool returning = std::fabs(in.steer) < std::fabs(steer_) || in.steer * steer_ < 0;
  // At a steerSpeed of 3 and a step of 1/60 s, steering winds on by 0.05 a step and returns by
  // 0.08.
  const float rate = tuning_.steerSpeed * (returning ? kSteerReturnFactor : 1.0f) * dt;
  steer_ += std::clamp(in.steer - steer_, -rate, rate);
  const float share = std::clamp(std::fabs(forwardSpeed_) / tuning_.topSpeed, 0.0f, 1.0f);
  // With 35 degrees at rest and 8 at top speed, half the top speed allows 21.5. Faster than top
  // speed the lock shrinks no further.
  const float lock = glm::radians(Lerp(tuning_.maxSteerAngle, tuning_.steerAngleAtTopSpeed, share));
  // Bullet turns a wheel towards +X, the vehicle's right, for a positive angle.
  vehicle_->setSteeringValue(steer_ * lock, 0);
  if (!tuning_.twoWheeled) vehicle_->setSteeringValue(steer_ * lock, 1);
}

void VehicleController::Drive(const VehicleInput& in, float dt) {
  const VehicleTuning& t = tuning_;
  // The field is public and open to scripts, so it is bounded before use.
  nitro = Sanitised(nitro, 0, 100);
  nitroActive_ = in.nitro && nitro > 0;
  const float limit = t.topSpeed + (nitroActive_ ? t.nitroSpeedBonus : 0.0f);
  float force = 0;
  float braking = 0;
  if (in.throttle > 0) {
    // Rolling backwards faster than 2 km/h, the throttle brakes first and drives only once the
    // roll has nearly stopped.
    if (forwardSpeed_ < -kShiftSpeed) {
      braking = in.throttle;
    } else {
      force = in.throttle * t.engineForce * Limiter(forwardSpeed_, limit);
    }
  }
  if (in.brake > 0) {
    // Near standstill the pedal reverses only while the throttle is released; with both pressed
    // the throttle wins.
    if (forwardSpeed_ > kShiftSpeed) {
      braking = std::max(braking, in.brake);
    } else if (in.throttle == 0) {
      force =
          -in.brake * t.engineForce * kReverseForceShare * Limiter(-forwardSpeed_, t.reverseSpeed);
    }
  }
  if (nitroActive_) {
    // Nitro pushes even without the throttle, and against the raised limit.
    force += t.nitroForce * Limiter(forwardSpeed_, limit);
    nitro = std::max(0.0f, nitro - t.nitroDrainRate * dt);
  } else if (!in.nitro) {
    // Refills only while the button is up, so holding it on an empty tank does not flicker between
    // a sip of refill and a burst.
    nitro = std::min(100.0f, nitro + t.nitroRefillRate * dt);
  }
  appliedThrottle_ = std::max(in.throttle, nitroActive_ ? 1.0f : 0.0f);

  const int wheels = vehicle_->getNumWheels();
  // Bullet takes a brake as an impulse per step but engine force as a force, hence the dt here
  // only: 12000 N on four wheels at 1/60 s is 50 each.
  const float perWheelBrake = t.brakeForce / static_cast<float>(wheels) * dt;
  const float coast = t.mass * kCoastDeceleration / static_cast<float>(wheels) * dt;
  // Two-wheelers drive the rear wheel; four-wheelers all four, which keeps them straight.
  const int driven = t.twoWheeled ? 1 : wheels;
  for (int i = 0; i < wheels; ++i) {
    btWheelInfo& wheel = vehicle_->getWheelInfo(i);
    const bool rear = !wheel.m_bIsFrontWheel;
    const bool drives = !t.twoWheeled || rear;
    const bool held = rear && in.handbrake;
    // Written at every step, so full grip returns as soon as the handbrake is released.
    wheel.m_frictionSlip = held ? t.grip * kHandbrakeGrip : t.grip;
    // Bullet applies a wheel's brake only when its engine force is 0, so a held wheel gets none.
    // Its share is not passed on: a four-wheeler on the handbrake keeps half its drive.
    vehicle_->applyEngineForce(drives && !held ? force / static_cast<float>(driven) : 0.0f, i);
    float brake = braking * perWheelBrake;
    // Each rear wheel gets 0.6 of the whole brake force, against 0.25 a wheel from the full pedal
    // on four wheels.
    if (held) brake = std::max(brake, kHandbrakeShare * t.brakeForce * dt);
    if (force == 0 && brake == 0) brake = coast;
    vehicle_->setBrake(brake, i);
  }
}

void VehicleController::Stabilise(float dt) {
  btRigidBody& chassis = body_->body();
  const btMatrix3x3& basis = chassis.getWorldTransform().getBasis();
  const btVector3 up = basis.getColumn(1);
  const btVector3 forward = basis.getColumn(2);
  const btVector3 worldUp(0, 1, 0);
  btVector3 spin = chassis.getAngularVelocity();

  if (tuning_.twoWheeled) {
    // Lean into the turn as far as the speed and the steering ask, as a rider does.
    const float speed = forwardSpeed_ / kKmhPerMs;
    // The turn's curvature, 1 / radius, from the front wheel's angle and the wheelbase.
    const float curvature =
        std::tan(vehicle_->getSteeringValue(0)) / std::max(tuning_.wheelbase, 0.1f);
    // The lean at which gravity balances the turn: 10 m/s at a curvature of 0.02 asks for about
    // 0.2 rad, while 20 m/s asks for 0.68 and is held to 0.35.
    const float lean = std::clamp(std::atan(speed * speed * curvature / kGravity), -kMaxLeanRadians,
                                  kMaxLeanRadians);
    btVector3 right = worldUp.cross(forward);
    // Pointing straight up or down makes this vector almost zero, and normalising it would divide
    // by nearly nothing.
    if (right.length2() > 1e-6f) right.normalize();
    const btVector3 wanted = worldUp * std::cos(lean) + right * std::sin(lean);
    // The sine of the roll still missing, signed about the forward axis.
    const float error = up.cross(wanted).dot(forward);
    const float rollRate = spin.dot(forward);
    spin += forward * ((kBalanceStiffness * error - kBalanceDamping * rollRate) * dt);
  }
  if (WheelsOnGround() == 0 && tuning_.uprightAssist > 0) {
    // In the air a vehicle levels itself, so that it lands on its wheels; its heading is free.
    const float stiffness = tuning_.uprightAssist;
    // Critical damping, so the vehicle levels without swinging past: a stiffness of 4 gives 4.
    const float damping = 2 * std::sqrt(stiffness);
    const btVector3 tilt = up.cross(worldUp);
    const btVector3 tiltRate = spin - worldUp * spin.dot(worldUp);
    spin += (tilt * stiffness - tiltRate * damping) * dt;
  }
  // Scaling the whole vector keeps the axis of the spin, and doing it here bounds the corrections
  // above as well.
  if (spin.length() > kMaxAngularSpeed) spin *= kMaxAngularSpeed / spin.length();
  chassis.setAngularVelocity(spin);

  // A top speed of 170 with a bonus of 30 gives 1.8 * 200 / 3.6 = 100 m/s. The cap takes in
  // falling as well as driving.
  const float maxSpeed = kMaxSpeedFactor * (tuning_.topSpeed + tuning_.nitroSpeedBonus) / kKmhPerMs;
  const btVector3 velocity = chassis.getLinearVelocity();
  if (velocity.length() > maxSpeed)
    chassis.setLinearVelocity(velocity * (maxSpeed / velocity.length()));
}

void VehicleController::Update() {
  // The gate is tested before the call because calling an empty std::function throws.
  if (isPlayerCar && (!nitroBarShown || nitroBarShown())) {
    if (Image* bar = nitroBar.Get()) bar->SetFillAmount(nitro / 100);
  }
  AudioSource* sound = engineSound.Get();
  if (!sound || !soundEnabled_) return;
  sound->pitch = Lerp(minEngineSoundPitch, maxEngineSoundPitch, revs_);
  sound->SetVolume(Lerp(minEngineSoundVolume, maxEngineSoundVolume, revs_));
}

void VehicleController::LateUpdate() {
  if (!vehicle_) return;
  // The shorter list decides: surplus visuals are left alone, and wheels without one are not drawn
  // from here.
  const int count = std::min<int>(static_cast<int>(wheelVisuals.size()), vehicle_->getNumWheels());
  for (int i = 0; i < count; ++i) {
    if (GameObject* wheel = wheelVisuals[i].Get()) SetWorldPose(wheel->transform(), WheelPose(i));
  }
}

float VehicleController::impactSpeed() const {
  return body_ ? glm::length(body_->impactVelocity()) * kKmhPerMs : currentSpeed;
}

const std::vector<VehicleController*>& VehicleController::Enabled() {
  return EnabledList<VehicleController>::Items();
}

VehicleController* VehicleController::ActivePlayerCar() {
  for (VehicleController* vehicle : Enabled()) {
    if (vehicle->isPlayerCar) return vehicle;
  }
  return nullptr;
}

}  // namespace ringroad
