/*
 * Simulates particles on the CPU in world space. Each Update first ages, moves and removes the
 * living ones, then, while playing, emits what the rate owes and starts or ends the cycle.
 * Emission comes last, so a new particle is first seen at the emitter with age zero. Play, the
 * rate and the looping burst all go through Emit, which holds the count to capacity.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"
#include "platform/device/Random.h"
#include "platform/render/QualitySettings.h"
#include "platform/time/Time.h"

namespace ringroad {
namespace {

constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};

// Drawn from the game's seeded source, so a headless run replays the same sparks.
float RandomUnit() {
  // A float holds every integer up to 2^24 exactly, so the conversion loses nothing.
  constexpr int kSteps = 1 << 24;
  return static_cast<float>(Random::Range(0, kSteps)) / kSteps;
}

// A direction within `halfAngle` degrees of +Z, spread evenly over the cone's cap.
glm::vec3 RandomInCone(float halfAngle) {
  const float cosMax = std::cos(glm::radians(std::clamp(halfAngle, 0.0f, 180.0f)));
  // Equal steps in z cut equal areas from a sphere, so a uniform z spreads evenly; a uniform angle
  // would crowd the axis. At 25 degrees z runs from about 0.906 to 1.
  const float z = 1.0f - RandomUnit() * (1.0f - cosMax);
  const float around = 2.0f * std::numbers::pi_v<float> * RandomUnit();
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(around), r * std::sin(around), z};
}

}  // namespace

void ParticleSystem::Reflect(ClassBuilder<ParticleSystem>& reg) {
  reg.Field("duration", &ParticleSystem::duration);
  reg.Field("looping", &ParticleSystem::looping);
  reg.Field("emissionRate", &ParticleSystem::emissionRate);
  reg.Field("burstCount", &ParticleSystem::burstCount);
  reg.Field("lifetime", &ParticleSystem::lifetime);
  reg.Field("startSpeed", &ParticleSystem::startSpeed);
  reg.Field("startSize", &ParticleSystem::startSize);
  reg.Field("spreadAngle", &ParticleSystem::spreadAngle);
  reg.Field("gravityModifier", &ParticleSystem::gravityModifier);
  reg.Field("startColor", &ParticleSystem::startColor);
  reg.Field("endColor", &ParticleSystem::endColor);
  reg.Field("playOnAwake", &ParticleSystem::playOnAwake);
  reg.Field("maxParticles", &ParticleSystem::maxParticles);
  reg.Field("stretch", &ParticleSystem::stretch).Range(0, 1);
  reg.Property("isPlaying", &ParticleSystem::isPlaying);
  reg.Property("particleCount", &ParticleSystem::particleCount);
  reg.Method("Play", &ParticleSystem::Play);
  reg.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  playing_ = true;
  cycleTime_ = 0;
  // Playing again restarts the cycle and bursts at once, but keeps the particles already in the
  // air.
  owed_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() {
  playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

int ParticleSystem::capacity() const {
  if (maxParticles <= 0) return 0;
  const float kept = static_cast<float>(maxParticles) * QualitySettings::current().particleScale;
  // With 200 particles at a scale of 0.25 this gives 50; a positive maximum never rounds down to
  // none.
  return std::max(1, static_cast<int>(std::lround(kept)));
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
  const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1.0f;
  return glm::mix(startColor, endColor, std::clamp(life, 0.0f, 1.0f));
}

const std::vector<ParticleSystem*>& ParticleSystem::allSystems() {
  return EnabledList<ParticleSystem>::Items();
}

void ParticleSystem::OnEnable() {
  EnabledList<ParticleSystem>::Add(this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  EnabledList<ParticleSystem>::Remove(this);
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime;
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.velocity += kGravity * gravityModifier * dt;
    particle.position += particle.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  // At 10 a second and 60 frames a second, each frame owes about 0.17, so roughly every sixth
  // frame emits one.
  owed_ += emissionRate * dt;
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);
  cycleTime_ += dt;
  if (cycleTime_ < duration) return;
  if (looping) {
    // Keeps the overshoot so cycles don't drift: 1.02 s into a 1 s cycle leaves 0.02. The floor
    // avoids a zero divisor, which would give NaN. A frame spanning several cycles still bursts
    // once.
    cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
    Emit(burstCount);
  } else {
    playing_ = false;
  }
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the free room are dropped, not carried over, and a lowered capacity makes
  // this negative.
  count = std::min(count, capacity() - particleCount());
  if (count <= 0) return;
  const Vector3 origin = transform().position();
  const Quaternion rotation = transform().rotation();
  for (int i = 0; i < count; ++i) {
    particles_.push_back(
        {origin, rotation * RandomInCone(spreadAngle) * startSpeed, 0.0f, lifetime, startSize});
  }
}

}  // namespace ringroad
