/*
 * Hands a made-up collision to the spark component and checks whether its particles play, how many
 * burst out and where, for a soft, a hard and a very hard hit.
 */
#include <gtest/gtest.h>

#include "course/CrashSparks.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"

namespace ringroad {
namespace {

struct Knock {
  float speed;  // m/s of closing speed
  bool sparks;
  int burst;
};

TEST(CrashSparksTest, HardHitsThrowSparksAtTheContactScaledByTheirSpeed) {
  for (const Knock& knock : {Knock{4, false, 0}, Knock{10, true, 8}, Knock{60, true, 60}}) {
    Engine engine;
    engine.BeginConstruction();
    GameObject* car = GameObject::Create("Car");
    GameObject* burst = GameObject::Create("Sparks", car);
    auto* particles = burst->AddComponent<ParticleSystem>();
    // Keeps the particles still at the start, so that playing can be put down to the hit.
    particles->playOnAwake = false;
    auto* crash = car->AddComponent<CrashSparks>();
    crash->sparks = particles;
    engine.EndConstruction();
    Collision hit;
    hit.relativeVelocity = {knock.speed, 0, 0};
    hit.contacts.push_back({{1, 0.5f, 2}, {-1, 0, 0}, nullptr, nullptr, 0});
    crash->OnCollisionEnter(hit);
    EXPECT_EQ(particles->isPlaying(), knock.sparks) << knock.speed;
    // A hit at 4 m/s throws nothing, so there is no burst or place to check.
    if (!knock.sparks) continue;
    EXPECT_EQ(particles->burstCount, knock.burst) << knock.speed;
    EXPECT_EQ(burst->transform().position(), Vector3(1, 0.5f, 2));
  }
}

}  // namespace
}  // namespace ringroad
