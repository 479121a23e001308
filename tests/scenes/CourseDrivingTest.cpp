#include <gtest/gtest.h>

#include "RealLevel.h"
#include "course/EnemyHealth.h"
#include "course/moneyadd.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/AiDriver.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

// A level with the first vehicle, driven with the keyboard as a player drives it.
class CourseDriving : public ::testing::Test, protected RealLevel {
 protected:
  explicit CourseDriving(int levelNo = 0) {
    PlayerPrefs::SetInt(kLevelNo, levelNo);
    Load();
  }

  void Hold(KeyCode key, float seconds) {
    Input::QueueKey(key, true);
    RunFor(seconds);
    Input::QueueKey(key, false);
    engine.Frame(kFrame);
  }
};

TEST_F(CourseDriving, DrivingAheadCollectsTheCoinsAndTheRing) {
  ASSERT_EQ(PlayerPrefs::GetInt(kCoins), 0);
  Hold(KeyCode::W, 4);
  // Three coins pay 25 to the pickups and 25 to the health component each; the ring pays 50.
  EXPECT_GE(PlayerPrefs::GetInt(kCoins), 200);
  EXPECT_TRUE(FindObjectOfType<moneyadd>()->oncetime || PlayerPrefs::GetInt(kCoins) > 200);
}

// Level 1 is the first to send an opponent, and one knock-out wins it.
class CourseKnockOut : public CourseDriving {
 protected:
  CourseKnockOut() : CourseDriving(1) {}
};

TEST_F(CourseKnockOut, RammingAnOpponentKnocksItOutAndWinsTheLevel) {
  GameManager& level = *GameManager::instance;
  auto* opponent = FindObjectOfType<EnemyHealth>();
  ASSERT_NE(opponent, nullptr);
  ASSERT_EQ(level.totalcheckpoint, 1);
  // It stands broadside on, held in place, fourteen metres ahead of the player.
  opponent->GetComponent<AiDriver>()->SetEnabled(false);
  opponent->GetComponent<Rigidbody>()->SetKinematic(true);
  const Transform& player = level.vehicleObj->transform();
  const Vector3 ahead = glm::normalize(Vector3(player.forward().x, 0, player.forward().z));
  opponent->transform().SetPosition(player.position() + ahead * 14.0f);
  opponent->transform().SetRotation(player.rotation() * EulerDegrees({0, 90, 0}));
  const Ref<Image> bar = opponent->healthbar->GetComponent<Image>();
  for (int ram = 0; ram < 30 && level.EnemyCarCount == 0; ++ram) {
    Hold(KeyCode::W, 2.0f);
    Hold(KeyCode::S, 2.0f);
  }
  EXPECT_TRUE(!bar.alive() || bar->fillAmount() == 0) << "emptied, and gone two seconds later";
  EXPECT_EQ(level.EnemyCarCount, 1);
  EXPECT_TRUE(level.win);
  RunFor(6);
  EXPECT_TRUE(level.isGameOver);
}

}  // namespace
}  // namespace ringroad
