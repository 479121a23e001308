#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "RealLevel.h"
#include "course/smootheffect.h"
#include "level/GameManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/ActivateOnImpact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

// Lower than the lowest wall a barrel stands by, the free-roam arena's, and felt by a car.
constexpr float kHighestThrow = 3.0f;  // metres
constexpr float kLeastJolt = 0.2f;     // metres
// The vehicle rolls into the barrel from just behind it, fast enough to set it off.
constexpr float kRunUp = 4.5f;      // metres from the barrel to the vehicle's middle
constexpr float kRollSpeed = 8.0f;  // m/s
constexpr float kWatch = 4.0f;      // seconds
constexpr float kBarrelHalfHeight = 0.6f;
constexpr float kStandHeight = 0.5f;  // of a vehicle's middle over the ground, as at a start

struct Blast {
  const char* name;
  int mode;
  int level;
  int vehicle;
};

// The player's vehicle of the row in its level.
class BarrelBlast : public ::testing::TestWithParam<Blast>, protected RealLevel {
 protected:
  BarrelBlast() {
    PlayerPrefs::SetInt(kMode, GetParam().mode);
    PlayerPrefs::SetInt(kLevelNo, GetParam().level);
    PlayerPrefs::SetInt(kCurrentVehicle, GetParam().vehicle);
    Load();
  }

  // How far the vehicle's middle rises once it has rolled into the barrel along the barrel's
  // heading, which is the road's, with no opponent about.
  float Rise(GameObject& vehicle, const Transform& barrel) {
    for (GameObject* opponent : GameObject::FindGameObjectsWithTag("Enemy"))
      opponent->SetActive(false);
    const Vector3 ahead = glm::normalize(Vector3(barrel.forward().x, 0, barrel.forward().z));
    const Vector3 foot = barrel.position() - Vector3(0, kBarrelHalfHeight, 0);
    Transform& placed = vehicle.transform();
    placed.SetPosition(foot + Vector3(0, kStandHeight, 0) - ahead * kRunUp);
    placed.SetRotation(EulerDegrees({0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0}));
    auto* body = vehicle.GetComponent<Rigidbody>();
    body->SetAngularVelocity(Vector3(0.0f));
    body->SetVelocity(ahead * kRollSpeed);
    const float rest = placed.position().y;
    float highest = rest;
    for (float t = 0; t < kWatch; t += kFrame) {
      engine.Frame(kFrame);
      highest = std::max(highest, placed.position().y);
    }
    return highest - rest;
  }
};

TEST_P(BarrelBlast, LiftsTheVehicleWithoutThrowingItOverTheWalls) {
  GameManager& level = *GameManager::instance;
  std::vector<ActivateOnImpact*> barrels =
      level.levels[level.currentLevel]->GetComponentsInChildren<ActivateOnImpact>();
  ASSERT_FALSE(barrels.empty());
  // A barrel within another's blast would be flung and go off on the vehicle too.
  for (const ActivateOnImpact* barrel : barrels) {
    const auto blasts = barrel->gameObject().GetComponentsInChildren<smootheffect>(true);
    ASSERT_EQ(blasts.size(), 1u) << barrel->gameObject().name();
    for (const ActivateOnImpact* other : barrels) {
      if (other == barrel) continue;
      EXPECT_GT(glm::distance(barrel->transform().position(), other->transform().position()),
                blasts.front()->radius)
          << barrel->gameObject().name() << " and " << other->gameObject().name();
    }
  }
  for (ActivateOnImpact* barrel : barrels) {
    const float rise = Rise(*level.vehicleObj, barrel->transform());
    EXPECT_TRUE(barrel->fired) << barrel->gameObject().name();
    EXPECT_LT(rise, kHighestThrow) << barrel->gameObject().name();
    EXPECT_GT(rise, kLeastJolt) << barrel->gameObject().name();
  }
}

// The lightest vehicle, a two-wheeler, and a light car in every level with barrels.
INSTANTIATE_TEST_SUITE_P(
    Levels, BarrelBlast,
    ::testing::Values(Blast{"CanyonHornet", 0, 3, 2}, Blast{"CanyonSparrow", 0, 3, 0},
                      Blast{"TownHornet", 0, 5, 2}, Blast{"TownSparrow", 0, 5, 0},
                      Blast{"FreeRoamHornet", 1, 0, 2}, Blast{"FreeRoamSparrow", 1, 0, 0}),
    CaseName());

}  // namespace
}  // namespace ringroad
