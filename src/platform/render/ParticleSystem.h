#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace ringroad {

struct Particle {
  glm::vec3 position{0.0f};  // in the world: particles stay where they were emitted
  glm::vec3 velocity{0.0f};
  float age = 0;
  float lifetime = 1;
  float size = 1;
};

// Sparks, smoke and confetti: particles thrown out in a cone around the object's forward,
// simulated on the game clock (so headless runs simulate them too) and drawn as billboards.
class ParticleSystem : public Component {
  RINGROAD_CLASS(ParticleSystem)

  static void Reflect(ClassBuilder<ParticleSystem>& reg);

  float duration = 1;  // seconds of one emission cycle; a system that does not loop stops after one
  bool looping = true;
  bool playOnAwake = true;
  float emissionRate = 10;  // particles a second while playing
  int burstCount = 0;       // particles at once when each cycle starts
  float lifetime = 1;
  float startSpeed = 5;
  float startSize = 0.5f;
  float spreadAngle = 25;  // half-angle of the cone, in degrees
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};  // the colour blends to this over each life
  float gravityModifier = 0;
  int maxParticles = 200;  // at the finest quality; lower levels keep a share of it
  // Seconds of its own travel a particle is drawn long, as a streak along its motion: sparks
  // and speed lines; 0 draws round puffs.
  float stretch = 0;

  void Play();
  // Stops emitting; the particles in the air live out their lives.
  void Stop();
  void Clear();
  bool isPlaying() const { return playing_; }
  // Playing, or particles still in the air.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  int capacity() const;
  const std::vector<Particle>& particles() const { return particles_; }
  glm::vec4 ColorOf(const Particle& particle) const;

  static const std::vector<ParticleSystem*>& allSystems();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Emit(int count);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float owed_ = 0;  // fractional particles carried to the next frame
};

}  // namespace ringroad
