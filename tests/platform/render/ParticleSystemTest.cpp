/*
 * Steps a particle system at a fixed 1/50 second and checks how many particles it holds and how
 * they move. The fixture creates the system under construction with its emission off and a long
 * lifetime, a test sets the fields it needs, and Start() then wakes it, so fields meant for the
 * first burst must be set before that call.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/QualitySettings.h"

namespace ringroad {
namespace {

constexpr float kFrame = 1.0f / 50;

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.BeginConstruction();
    system = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    system->emissionRate = 0;
    system->burstCount = 0;
    system->lifetime = 10;
    system->startSpeed = 0;
    system->maxParticles = 1000;
  }
  // The quality level is global and would otherwise carry over into the next test.
  void TearDown() override { QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel); }

  // Finishes set-up: the system wakes with the fields above and plays on awake.
  void Start() { engine.EndConstruction(); }
  void Run(float seconds) {
    // Rounding keeps a quotient just under a whole number from losing a frame: 0.3 s is 15 frames.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) {
      engine.Frame(kFrame);
    }
  }

  Engine engine;
  ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, EmitsItsBurstAtOnceAndItsRateOverTime) {
  system->burstCount = 5;
  system->emissionRate = 20;
  system->duration = 100;
  Start();
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->particleCount(), 5);
  Run(1);
  // The burst's 5 and 20 x 1 s make 25, and none dies, as particles last 10 s.
  EXPECT_NEAR(system->particleCount(), 25, 1);
}

TEST_F(ParticleSystemTest, ParticlesLiveOutTheirLifetimeUnderGravity) {
  system->burstCount = 3;
  system->lifetime = 0.5f;
  system->gravityModifier = 1;
  system->looping = false;
  system->duration = 0.1f;
  Start();
  Run(0.3f);
  ASSERT_EQ(system->particleCount(), 3);
  EXPECT_LT(system->particles()[0].position.y, -0.2f) << "falling";
  EXPECT_GT(system->ColorOf(system->particles()[0]).a, 0.0f);
  EXPECT_LT(system->ColorOf(system->particles()[0]).a, 1.0f) << "fading out over its life";
  // At 0.3 s the 0.1 s cycle is over but the 0.5 s particles are still in the air; by 0.6 s they
  // are gone too.
  EXPECT_FALSE(system->isPlaying()) << "one cycle, no loop";
  EXPECT_TRUE(system->IsAlive());
  Run(0.3f);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, StopEndsEmissionButNotTheParticlesInTheAir) {
  system->emissionRate = 50;
  Start();
  Run(0.5f);
  const int flying = system->particleCount();
  EXPECT_GT(flying, 20);
  system->Stop();
  Run(0.5f);
  EXPECT_EQ(system->particleCount(), flying);
  system->Play();
  Run(0.2f);
  EXPECT_GT(system->particleCount(), flying);
}

TEST_F(ParticleSystemTest, LoopingCyclesBurstAgainUpToTheQualityShare) {
  system->burstCount = 40;
  // Cycles start at 0, 0.45 and 0.9 s. The first burst of 40 is cut to 25, the second makes 25 +
  // 40 = 65, and the third would reach 105 and is cut to 100.
  system->duration = 0.45f;
  system->maxParticles = 100;
  QualitySettings::SetQualityLevel(0);
  Start();
  EXPECT_EQ(system->particleCount(), 25) << "a quarter of the maximum at the lowest quality";
  QualitySettings::SetQualityLevel(2);
  Run(0.5f);
  EXPECT_EQ(system->particleCount(), 65);
  Run(0.5f);
  EXPECT_EQ(system->particleCount(), 100);
}

TEST_F(ParticleSystemTest, ThrowsParticlesAlongItsForwardWithinTheCone) {
  system->burstCount = 50;
  system->startSpeed = 4;
  system->spreadAngle = 20;
  system->transform().SetLocalEulerAngles({0, 90, 0});  // forward is now +X
  Start();
  for (const Particle& particle : system->particles()) {
    EXPECT_NEAR(glm::length(particle.velocity), 4, 1e-4f);
    // The half degree of slack puts the limit at about 3.75 of the speed of 4.
    EXPECT_GT(particle.velocity.x, 4 * std::cos(glm::radians(20.5f)));
  }
}

}  // namespace
}  // namespace ringroad
