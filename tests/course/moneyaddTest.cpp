/*
 * Checks what the player's car gains or loses by touching things: rings, coins, balls, hurdles and
 * the finish line. Most tests pass a named object straight to the pickup component's trigger or
 * collision handler and then read the coins and the level's state. The flag oncetime marks a short
 * window after a pickup during which most others are ignored, so the order of touches and the time
 * run between them decide the results.
 */
#include "course/CourseFixture.h"
#include "platform/physics/Rigidbody.h"

namespace ringroad {
namespace {

class Pickups : public CourseFixture {};

TEST_F(Pickups, RingsAndCoinsWaitOutThePickupWindowBigRingsDoNot) {
  Collider* ring = Thing("Ring");
  Collider* coin = Thing("Ring1");
  pickups->OnTriggerEnter(*ring);
  EXPECT_EQ(Coins(), 50);
  EXPECT_FALSE(ring->gameObject().activeSelf());
  EXPECT_TRUE(pickups->oncetime);
  EXPECT_TRUE(pickups->particl[2]->activeSelf());

  pickups->OnTriggerEnter(*coin);
  EXPECT_EQ(Coins(), 50) << "a coin inside the window is left where it is";
  EXPECT_TRUE(coin->gameObject().activeSelf());
  // A new ring is needed because the first was switched off when it was taken.
  Collider* secondRing = Thing("Ring");
  pickups->OnTriggerEnter(*secondRing);
  EXPECT_TRUE(secondRing->gameObject().activeSelf());

  Collider* bigRing = Thing("BigRing");
  pickups->OnTriggerEnter(*bigRing);
  EXPECT_EQ(Coins(), 150) << "a big ring is taken inside the window";
  int praised = 0;
  // Adds up the active flags, so the sum of 1 means exactly one praise text was shown.
  for (const auto& text : pickups->randomtextp) praised += text->activeSelf();
  EXPECT_EQ(praised, 1);

  // Long enough for the window to close, after which the coin refused earlier is accepted and adds
  // 25 to the 150.
  Run(1.8f);
  EXPECT_FALSE(pickups->oncetime);
  EXPECT_FALSE(pickups->particl[1]->activeSelf());
  pickups->OnTriggerEnter(*coin);
  EXPECT_EQ(Coins(), 175);
  EXPECT_EQ(pickups->coins->text, "175");
  EXPECT_FALSE(pickups->oncetime) << "a coin opens no window";
}

struct KickCase {
  const char* name;
  float speed;
  bool kicked;
};

// CourseFixture is already a test fixture, so the parameter comes in through WithParamInterface
// rather than a second test base.
class BallKick : public CourseFixture, public ::testing::WithParamInterface<KickCase> {};

TEST_P(BallKick, ABallHitHardEnoughIsKickedForTenCoins) {
  Collider* ball = Thing("Ball");
  Collision hit = Crash(body, ball);
  hit.relativeVelocity = Vector3(0, 0, GetParam().speed);
  pickups->OnCollisionEnter(hit);
  EXPECT_EQ(Coins(), GetParam().kicked ? 10 : 0);
  EXPECT_EQ(pickups->oncetime, GetParam().kicked);
  pickups->OnCollisionEnter(hit);
  EXPECT_EQ(Coins(), GetParam().kicked ? 10 : 0) << "a second hit inside the window is ignored";
}

// The limit is inclusive: a relative speed of 15 kicks the ball and 14.99 does not.
INSTANTIATE_TEST_SUITE_P(Speeds, BallKick,
                         ::testing::Values(KickCase{"AtFifteen", 15, true},
                                           KickCase{"JustUnder", 14.99f, false},
                                           KickCase{"Fast", 40, true}),
                         CaseName());

TEST_F(Pickups, AHurdleSpoilsTheRunOnceAndNotAfterAWin) {
  Collider* hurdle = Thing("Hardle");
  Collider* finish = Thing("FinishLine");
  pickups->OnTriggerEnter(*hurdle);
  EXPECT_TRUE(level->gameover);
  EXPECT_TRUE(pickups->checkforlives);
  pickups->OnTriggerEnter(*finish);
  EXPECT_FALSE(level->win) << "the finish line no longer counts";
  Run(1.6f);
  EXPECT_FALSE(pickups->checkforlives);

  // Builds a fresh level within the same test, because the first half has already left this one
  // lost.
  SetUp();
  level->win = true;
  pickups->OnTriggerEnter(*Thing("Hardle"));
  EXPECT_FALSE(level->gameover);
  EXPECT_FALSE(pickups->checkforlives);
}

TEST_F(Pickups, TheFinishLineWinsAndCallsForCompletionFiveSecondsLater) {
  Collider* finish = Thing("FinishLine");
  pickups->OnTriggerEnter(*finish);
  // The finish is touched twice on purpose: the second touch must not disturb the win or the
  // pending call.
  pickups->OnTriggerEnter(*finish);
  EXPECT_TRUE(level->win);
  EXPECT_TRUE(pickups->IsInvoking("win"));
  Run(5.1f);
  EXPECT_FALSE(pickups->IsInvoking("win"));
  EXPECT_TRUE(level->isGameOver);
  Run(5);
  EXPECT_TRUE(level->missionCompletePanel->activeSelf());
}

TEST_F(Pickups, CoinsStayCreditedWhenTheLevelIsLost) {
  // Touch reaches the health component as well, whereas calling the pickup handler directly paid
  // only 25 for a coin.
  Touch(Thing("Ring1"));
  level->MissionFail();
  Run(1.5f);
  EXPECT_TRUE(level->missionFailPanel->activeSelf());
  EXPECT_EQ(Coins(), 50) << "the coin pays the pickups and the health component 25 each";
}

}  // namespace
}  // namespace ringroad
