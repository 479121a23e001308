/*
 * Checks the hand-over from the objective banner to play: the banner shows the level's goal, then
 * hides itself, turns the controls on, and places opponents and hearts. What it places comes from
 * the LevelData record of the level being played, or from a LevelBrief on that level's layout.
 * Tests store the level or mode before Load, edit the record or the brief, and then run frames
 * past the banner's time. Setting that time to 0 skips the wait.
 */
#include <cmath>

#include "course/Healthbar.h"
#include "course/LevelBrief.h"
#include "level/LevelFixture.h"
#include "platform/vehicle/AiDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct ClassCase {
  const char* name;
  int vehicle;
  // Names the opponent list that should be used; the test turns the name into that list's length.
  const char* list;
};

class ObjectiveBanner : public LevelFixture, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ObjectiveBanner, HandsOverAfterItsTimeAndSpawnsTheClassOpponents) {
  const ClassCase& row = GetParam();
  PlayerPrefs::SetInt(kLevelNo, 2);
  GameManager& game = Load();
  game.currentVehicle = row.vehicle;
  LevelData& record = banner->leveldata[2];
  // The three lists get different lengths, so the number of spawned opponents tells which list was
  // used.
  record.EnemyAICAR.resize(1);
  record.EnemyAICARMT.resize(2);
  record.EnemyAICARDerb.resize(3);
  // Four matches none of the list lengths, so a target of 4 can only come from this field and not
  // from counting opponents.
  record.enemycount = 4;
  banner->text = {Panel("Free roam objective"), Panel("Level objective")};
  // The two runs bracket the hand-over: nothing has changed after 4.4 seconds and everything has
  // by 4.6.
  Run(4.4f);
  EXPECT_TRUE(banner->gameObject().activeSelf());
  EXPECT_TRUE(banner->text[1]->activeSelf());
  EXPECT_FALSE(banner->text[0]->activeSelf());
  EXPECT_EQ(Opponents(), 0);
  Run(0.2f);
  EXPECT_FALSE(banner->gameObject().activeSelf());
  EXPECT_TRUE(banner->controls->activeSelf());
  const std::size_t expected = std::string(row.list) == "EnemyAICAR"     ? 1
                               : std::string(row.list) == "EnemyAICARMT" ? 2
                                                                         : 3;
  const auto spawned = GameObject::FindGameObjectsWithTag("Enemy");
  ASSERT_EQ(spawned.size(), expected);
  for (std::size_t i = 0; i < spawned.size(); ++i) {
    // Opponent i stands on spawn point i, so the points must be in the same order as the list.
    EXPECT_EQ(spawned[i]->transform().position(), record.SwpanPoints[i]->transform().position());
  }
  EXPECT_EQ(game.totalcheckpoint, 4);
}

INSTANTIATE_TEST_SUITE_P(Classes, ObjectiveBanner,
                         ::testing::Values(ClassCase{"Vehicle4IsClassA", 4, "EnemyAICAR"},
                                           ClassCase{"Vehicle5IsClassB", 5, "EnemyAICARMT"},
                                           ClassCase{"Vehicle9IsClassB", 9, "EnemyAICARMT"},
                                           ClassCase{"Vehicle10IsClassC", 10, "EnemyAICARDerb"}),
                         CaseName());

TEST_F(LevelFixture, TheRecordReleasesOpponentsInTurnAndGivesThePlayerItsGrace) {
  PlayerPrefs::SetInt(kLevelNo, 2);
  Load();
  banner->time = 0;
  // The car is marked as the player's before construction ends, so its components wake with that
  // flag already set.
  engine->BeginConstruction();
  auto* player = level->vehicles[0]->AddComponent<VehicleController>();
  player->isPlayerCar = true;
  auto* health = level->vehicles[0]->AddComponent<Healthbar>();
  engine->EndConstruction();
  LevelData& record = banner->leveldata[2];
  record.EnemyAICAR.resize(3);
  for (Prefab& driven : record.EnemyAICAR) {
    // The default prefab is replaced by one that carries an AiDriver, because the release delay is
    // written to that component.
    driven.build = [] {
      GameObject* made = GameObject::Create("Opponent");
      made->SetTag("Enemy");
      made->AddComponent<AiDriver>();
      return made;
    };
  }
  record.releaseSpacing = 2.5f;
  record.hitGrace = 0.8f;
  Run(0.1f);
  const auto spawned = GameObject::FindGameObjectsWithTag("Enemy");
  ASSERT_EQ(spawned.size(), 3u);
  for (std::size_t i = 0; i < spawned.size(); ++i) {
    // Delays grow by the record's spacing: 0, 2.5 and 5 seconds for the three opponents.
    EXPECT_FLOAT_EQ(spawned[i]->GetComponent<AiDriver>()->releaseDelay, 2.5f * float(i)) << i;
  }
  EXPECT_FLOAT_EQ(health->hitGrace, 0.8f);
}

TEST_F(LevelFixture, AnEmptyRecordStillSetsTheTargetAndHeartsLieDown) {
  PlayerPrefs::SetInt(kMode, 1);
  Load();
  banner->time = 0;
  // In mode 1 the banner reads record 15 here, not one chosen by a stored level number.
  LevelData& record = banner->leveldata[15];
  // Clearing the whole record leaves no opponents and no spawn points; only the target is put
  // back, to show that it does not depend on them.
  record = LevelData{};
  record.enemycount = 3;
  banner->Heart.name = "heart";
  banner->Heart.build = [] {
    GameObject* heart = GameObject::Create("Heart");
    heart->SetTag("Health");
    return heart;
  };
  banner->HealthPointsfreemode = {GameObject::Create("Heart point")};
  banner->HealthPointsfreemode[0]->transform().SetPosition({3, 1, 2});
  Run(0.1f);
  EXPECT_EQ(Opponents(), 0);
  EXPECT_EQ(level->totalcheckpoint, 3);
  GameObject* heart = GameObject::FindWithTag("Health");
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(heart->transform().position(), Vector3(3, 1, 2));
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::fabs(glm::dot(heart->transform().rotation(), EulerDegrees({-90, 0, 0}))), 1,
              1e-5);
}

TEST_F(LevelFixture, OnlyThePlayedLevelsBriefSetsTheBannerWordsAndItsHealthPoints) {
  PlayerPrefs::SetInt(kLevelNo, 3);
  Load();
  banner->text = {&Widget("Free roam objective")->gameObject(),
                  &Widget("Level objective")->gameObject()};
  banner->Heart.build = [] {
    GameObject* heart = GameObject::Create("Heart");
    heart->SetTag("Health");
    return heart;
  };
  engine->BeginConstruction();
  // Levels 3 and 4 both get a brief for the same banner while only 3 is played, so a brief that
  // ignored the played level would overwrite the words or add a second heart.
  for (int played : {3, 4}) {
    GameObject* layout = level->levels[played].Get();
    auto* brief = layout->AddComponent<LevelBrief>();
    brief->banner = banner;
    brief->goal = "Goal of level " + std::to_string(played);
    brief->healthPoints = {GameObject::Create("Heart point", layout)};
    brief->healthPoints[0]->transform().SetPosition({float(played), 1, 0});
  }
  engine->EndConstruction();
  // The words are in place as soon as construction ends, before any frame; the hearts come only
  // after the banner's time.
  EXPECT_EQ(banner->text[1]->GetComponent<Text>()->text, "Goal of level 3");
  Run(4.6f);
  const auto hearts = GameObject::FindGameObjectsWithTag("Health");
  ASSERT_EQ(hearts.size(), 1u);
  // Each heart point's x is its level number, so x = 3 shows whose point was used.
  EXPECT_EQ(hearts[0]->transform().position(), Vector3(3, 1, 0));
}

}  // namespace
}  // namespace ringroad
