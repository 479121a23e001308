/*
 * Feeds crashes by hand to an opponent's health component and reads the result off the player's
 * and the opponent's fill bars. The course fixture supplies the player, the level and the
 * colliders, and each test adds its own opponents and sets speeds or level flags before the hit.
 * Damage is applied inside the OnCollisionEnter call, so the bars are read straight after it.
 * Knock-outs take the other path: a test empties an opponent's bar, and the next engine frame
 * notices it and counts it in the level.
 */
#include "course/CourseFixture.h"

namespace ringroad {
namespace {

struct HitCase {
  const char* name;
  const char* own;    // the opponent's collider
  const char* other;  // the player's
  // True where one hit disarms the opponent, so that a repeat straight afterwards costs nothing.
  bool needsArming;
  // The share of the opponent's own bar that each counted hit costs it; zero unless two noses
  // meet.
  float selfDamage;
};

class OpponentCrash : public CourseFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(OpponentCrash, TakesHealthFromThePlayerArmedOrHeadOn) {
  const HitCase& row = GetParam();
  Opponent opponent = MakeOpponent(0.5f);
  opponent.speed->currentSpeed = 40;  // a hit costs 40 x 0.5 / 100
  Collider* own = std::string(row.own) == "EnemyF" ? opponent.nose : opponent.body;
  Collider* other = std::string(row.other) == "PlayerF" ? nose : body;
  opponent.health->OnCollisionEnter(Crash(own, other));
  EXPECT_FLOAT_EQ(playerBar->fillAmount(), 0.8f);
  EXPECT_FLOAT_EQ(opponent.bar->fillAmount(), 1 - row.selfDamage);
  // No frame runs between the two hits, so a disarmed opponent has had no time to rearm. The
  // player's bar goes from 1 to 0.8 and stays there, while head on it loses 0.2 again and ends at
  // 0.6.
  opponent.health->OnCollisionEnter(Crash(own, other));
  EXPECT_FLOAT_EQ(playerBar->fillAmount(), row.needsArming ? 0.8f : 0.6f);
  // The opponent pays once per hit that counted: head on, 1 - 2 x 0.03 = 0.94.
  EXPECT_FLOAT_EQ(opponent.bar->fillAmount(), 1 - (row.needsArming ? 1 : 2) * row.selfDamage);
}

INSTANTIATE_TEST_SUITE_P(TagPairs, OpponentCrash,
                         ::testing::Values(HitCase{"HeadOn", "EnemyF", "PlayerF", false, 0.03f},
                                           HitCase{"FrontIntoBody", "EnemyF", "Player", true, 0},
                                           HitCase{"BodyIntoBody", "Enemy", "Player", true, 0}),
                         CaseName());

struct GraceCase {
  const char* name;
  float grace;   // the player's, in seconds
  float waited;  // between two opponents' hits
  float health;  // the player's after both
};

class HitGrace : public CourseFixture, public ::testing::WithParamInterface<GraceCase> {};

TEST_P(HitGrace, AHitSparesThePlayerFromTheNextUntilItsGraceEnds) {
  const GraceCase& row = GetParam();
  health->hitGrace = row.grace;
  Opponent first = MakeOpponent();
  // Nose into body disarms the opponent that hit, so a second opponent, still armed, is needed to
  // show that the player's own grace is what holds a hit back.
  Opponent second = MakeOpponent();
  first.speed->currentSpeed = second.speed->currentSpeed = 40;
  first.health->OnCollisionEnter(Crash(first.nose, body));
  Run(row.waited);
  second.health->OnCollisionEnter(Crash(second.nose, body));
  EXPECT_FLOAT_EQ(playerBar->fillAmount(), row.health);
}

INSTANTIATE_TEST_SUITE_P(Windows, HitGrace,
                         ::testing::Values(GraceCase{"NoGrace", 0, 0, 0.6f},
                                           GraceCase{"WithinTheGrace", 1, 0.5f, 0.8f},
                                           GraceCase{"AfterTheGrace", 1, 1.2f, 0.6f}),
                         CaseName());

TEST_F(CourseFixture, AfterAWinOpponentsNoLongerHurt) {
  Opponent opponent = MakeOpponent();
  opponent.speed->currentSpeed = 40;
  level->win = true;
  opponent.health->OnCollisionEnter(Crash(opponent.nose, nose));
  EXPECT_FLOAT_EQ(playerBar->fillAmount(), 1);
  EXPECT_FLOAT_EQ(opponent.health->damage1, 0.2f) << "the damage is still worked out";
  // A hit that takes nothing must not disarm the opponent either.
  EXPECT_TRUE(opponent.health->canColEnter);
}

struct KnockOutCase {
  const char* name;
  int mode;
  bool gameover;
  bool wins;
};

class KnockOut : public CourseFixture, public ::testing::WithParamInterface<KnockOutCase> {};

TEST_P(KnockOut, TheLastRequiredKnockOutWinsOnlyInTheLevels) {
  PlayerPrefs::SetInt(kMode, GetParam().mode);
  level->totalcheckpoint = 3;
  for (int i = 0; i < 3; ++i) {
    Opponent opponent = MakeOpponent();
    // Raised before every knock-out, so that finding it false afterwards shows that this knock-out
    // cleared it.
    level->enemycounter = true;
    // Only the third knock-out falls after the game is over; the count must still reach three, but
    // the win is withheld.
    level->gameover = GetParam().gameover && i == 2;
    opponent.bar->SetFillAmount(0);
    engine->Frame(kFrame);
    EXPECT_EQ(level->EnemyCarCount, i + 1);
    EXPECT_FALSE(level->enemycounter);
    // Shrunk to nothing at once, while the object itself stays until later.
    EXPECT_EQ(opponent.root->transform().localScale(), Vector3(0.0f));
    // The bar is still empty in this frame, so an opponent that did not remember being counted
    // would be counted again.
    engine->Frame(kFrame);
    EXPECT_EQ(level->EnemyCarCount, i + 1) << "counted once";
  }
  EXPECT_EQ(level->win, GetParam().wins);
  // Long enough for the delayed removal: one wreck stays for each opponent, and nothing tagged as
  // an enemy is left.
  Run(2.1f);
  EXPECT_EQ(static_cast<int>(GameObject::FindGameObjectsWithTag("Wreck").size()), 3);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Enemy").empty()) << "knocked-out opponents go";
}

INSTANTIATE_TEST_SUITE_P(Modes, KnockOut,
                         ::testing::Values(KnockOutCase{"LevelsWin", 0, false, true},
                                           KnockOutCase{"FreeRoamNeverWins", 1, false, false},
                                           KnockOutCase{"CountedButNoWinAfterGameOver", 0, true,
                                                        false}),
                         CaseName());

TEST_F(CourseFixture, AKnockOutAfterAWinStillCounts) {
  level->win = true;
  Opponent opponent = MakeOpponent();
  opponent.bar->SetFillAmount(0);
  engine->Frame(kFrame);
  EXPECT_EQ(level->EnemyCarCount, 1);
}

}  // namespace
}  // namespace ringroad
