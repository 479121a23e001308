/*
 * Covers the player's health from the hit to the end of the run. Crashes handed to
 * OnCollisionEnter lower the opponent's bar by the player's speed, and an engine frame then turns
 * an empty player's bar into a wreck and a failed mission. Touches on tagged things take a
 * separate path, refilling the bar or releasing a wall. Speeds and level flags must be set before
 * the hit, since damage is worked out during the call.
 */
#include "course/CourseFixture.h"
#include "course/walls.h"
#include "platform/physics/Rigidbody.h"

namespace ringroad {
namespace {

struct CrashCase {
  const char* name;
  const char* own;    // the player's collider
  const char* other;  // the opponent's
  // False only where the opponent's nose meets the player's body; the opponent's health component
  // charges for that pair instead.
  bool damages;
  float selfDamage;
};

class PlayerCrash : public CourseFixture, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(PlayerCrash, TakesHealthFromTheOpponentBySpeedOncePerSecond) {
  const CrashCase& row = GetParam();
  Opponent opponent = MakeOpponent();
  playerSpeed->currentSpeed = 60;  // a hit costs 60 x 0.5 / 100
  Collider* own = std::string(row.own) == "PlayerF" ? nose : body;
  Collider* other = std::string(row.other) == "EnemyF" ? opponent.nose : opponent.body;
  health->OnCollisionEnter(Crash(own, other));
  EXPECT_FLOAT_EQ(opponent.bar->fillAmount(), row.damages ? 0.7f : 1);
  EXPECT_FLOAT_EQ(playerBar->fillAmount(), 1 - row.selfDamage);
  // A hit that counted disarms the player, while one that did not leaves it armed.
  EXPECT_EQ(health->canColEnter, !row.damages);
  health->OnCollisionEnter(Crash(own, other));
  EXPECT_FLOAT_EQ(opponent.bar->fillAmount(), row.damages ? 0.7f : 1) << "disarmed for a second";
  // Just over the second it takes to rearm. The next hit takes another 60 x 0.5 / 100 = 0.3, from
  // 0.7 to 0.4.
  Run(1.1f);
  health->OnCollisionEnter(Crash(own, other));
  EXPECT_FLOAT_EQ(opponent.bar->fillAmount(), row.damages ? 0.4f : 1);
}

INSTANTIATE_TEST_SUITE_P(TagPairs, PlayerCrash,
                         ::testing::Values(CrashCase{"HeadOn", "PlayerF", "EnemyF", true, 0.01f},
                                           CrashCase{"FrontIntoBody", "PlayerF", "Enemy", true, 0},
                                           CrashCase{"BodyIntoBody", "Player", "Enemy", true, 0},
                                           CrashCase{"HitFromItsNose", "Player", "EnemyF", false,
                                                     0}),
                         CaseName());

TEST_F(CourseFixture, NoCrashDamageOnceTheRunIsOver) {
  Opponent opponent = MakeOpponent();
  playerSpeed->currentSpeed = 60;
  level->gameover = true;
  health->OnCollisionEnter(Crash(nose, opponent.nose));
  EXPECT_FLOAT_EQ(opponent.bar->fillAmount(), 1);
  EXPECT_FLOAT_EQ(playerBar->fillAmount(), 1);
}

TEST_F(CourseFixture, AHeadOnCrashAtRestStillCostsTheSelfDamageAndTheBarStopsAtZero) {
  Opponent opponent = MakeOpponent();
  // A Ref can still be asked whether its object lives after that object has been destroyed, which
  // the last check here relies on.
  const Ref<GameObject> vehicle = player;
  // Less than the 0.01 a head-on crash costs the player, so the plain subtraction would give
  // -0.005; the bar has to read 0.
  playerBar->SetFillAmount(0.005f);
  health->OnCollisionEnter(Crash(nose, opponent.nose));
  EXPECT_FLOAT_EQ(playerBar->fillAmount(), 0);
  EXPECT_FLOAT_EQ(health->damage, 0);
  // The crash itself only empties the bar; it takes a frame for the player to be wrecked and the
  // run to end.
  engine->Frame(kFrame);
  EXPECT_TRUE(health->once);
  EXPECT_TRUE(level->gameover);
  EXPECT_EQ(player->transform().localScale(), Vector3(0.0f));
  EXPECT_NE(GameObject::Find("Wreck"), nullptr);
  // The ending comes in stages: isGameOver is set by 3.1 s, and 1.1 s later the fail panel is up
  // and the vehicle has been destroyed.
  Run(3.1f);
  EXPECT_TRUE(level->isGameOver);
  Run(1.1f);
  EXPECT_TRUE(level->missionFailPanel->activeSelf());
  EXPECT_FALSE(vehicle.alive()) << "the vehicle is gone";
}

TEST_F(CourseFixture, AnEmptyBarAfterAWinWrecksNothing) {
  level->win = true;
  playerBar->SetFillAmount(0);
  Run(4);
  // Still clear, so the wreck sequence never began.
  EXPECT_FALSE(health->once);
  EXPECT_FALSE(level->missionFailPanel->activeSelf());
}

TEST_F(CourseFixture, AHealthPickupRefillsAndComesBackTwentySecondsLater) {
  playerBar->SetFillAmount(0.3f);
  Collider* heart = Thing("Health");
  Touch(heart);
  EXPECT_FLOAT_EQ(playerBar->fillAmount(), 1);
  EXPECT_FALSE(heart->gameObject().activeSelf());
  // The two runs bracket the twenty seconds: still hidden at 19.9, back by 20.1.
  Run(19.9f);
  EXPECT_FALSE(heart->gameObject().activeSelf());
  Run(0.2f);
  EXPECT_TRUE(heart->gameObject().activeSelf());
}

TEST_F(CourseFixture, ABarrierLetsItsWallPiecesFall) {
  Collider* barrier = Thing("Barrier");
  auto* wall = barrier->gameObject().AddComponent<walls>();
  GameObject* piece = GameObject::Create("Piece");
  auto* pieceBody = piece->AddComponent<Rigidbody>();
  // A kinematic body is not moved by gravity or contacts, so the piece hangs in place until
  // touching the barrier clears the flag.
  pieceBody->SetKinematic(true);
  wall->wallbarrier.emplace_back(pieceBody);
  Touch(barrier);
  EXPECT_FALSE(pieceBody->isKinematic);
  Touch(Thing("Barrier"));  // one without walls does nothing
}

TEST_F(CourseFixture, ACrashIntoAVehicleWithoutABarIsSaidAndSkipped) {
  GameObject* stranger = GameObject::Create("Stranger");
  Collider* strangerBody = Part(stranger, "Enemy");
  playerSpeed->currentSpeed = 60;
  health->OnCollisionEnter(Crash(body, strangerBody));
  bool said = false;
  // Other lines may have been logged too, so the whole log is searched for the message.
  for (const LogLine& line : Log::Lines())
    said |= line.text.find("has no health bar") != std::string::npos;
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace ringroad
