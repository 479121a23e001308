/*
 * Steps a physics scene and checks that collisions and queries name the individual collider that
 * was met as well as the body it belongs to. Vehicles are built from two tagged boxes under one
 * Rigidbody, so the tags tell which part was hit. Each test places its objects and steps the scene
 * before it looks at results.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace ringroad {
namespace {

class CollisionTest : public PhysicsScene {
 protected:
  // A vehicle of a body part and a front part, each with its own tag, driving at `speed`.
  GameObject* Vehicle(const std::string& name, const std::string& tag, float z, float speed) {
    GameObject* root = Object(name, Vector3(0, 0, z));
    // A vehicle with negative speed is turned round, so that its front part still leads.
    if (speed < 0) root->transform().SetLocalRotation(EulerDegrees(Vector3(0, 180, 0)));
    Rigidbody* body = AddBody(root, 100);
    GameObject* hull = Object(name + "Hull", Vector3(0.0f), root);
    hull->SetTag(tag);
    AddBox(hull, Vector3(2, 1, 4));
    // The hull ends at z = 2 and the front box spans 2 to 2.5, so the two parts meet without
    // overlapping.
    GameObject* front = Object(name + "Front", Vector3(0, 0, 2.25f), root);
    front->SetTag(tag + "F");
    AddBox(front, Vector3(2, 1, 0.5f));
    body->SetVelocity(Vector3(0, 0, speed));
    return root;
  }
};

TEST_F(CollisionTest, AHeadOnCrashNamesBothFrontsAndTheClosingSpeed) {
  GameObject* player = Vehicle("Player", "Player", -10, 10);
  GameObject* enemy = Vehicle("Enemy", "Enemy", 10, -10);
  auto* playerLog = player->AddComponent<ContactLog>();
  auto* enemyLog = enemy->AddComponent<ContactLog>();
  // The fronts start at -7.5 and 7.5 and close at 20, so they meet after about 0.75 seconds.
  Step(60);

  ASSERT_EQ(playerLog->collisions.size(), 1u);
  const Collision& hit = playerLog->collisions[0];
  EXPECT_EQ(hit.gameObject, enemy);
  EXPECT_EQ(hit.rigidbody, enemy->GetComponent<Rigidbody>());
  EXPECT_EQ(hit.collider->tag(), "EnemyF");
  EXPECT_NEAR(glm::length(hit.relativeVelocity), 20.0f, 0.5f) << "judged before the impact";
  // The velocity is the other body's minus one's own: -10 - 10 = -20 along z.
  EXPECT_LT(hit.relativeVelocity.z, 0) << "the other closes in from ahead";
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_EQ(hit.contacts[0].thisCollider->tag(), "PlayerF");
  EXPECT_EQ(hit.contacts[0].otherCollider->tag(), "EnemyF");
  EXPECT_LT(hit.contacts[0].normal.z, -0.9f) << "pointing from the enemy towards the player";

  ASSERT_EQ(enemyLog->collisions.size(), 1u);
  // In the enemy's log the same crash appears with this and other swapped.
  EXPECT_EQ(enemyLog->collisions[0].contacts[0].thisCollider->tag(), "EnemyF");
  EXPECT_EQ(enemyLog->collisions[0].contacts[0].otherCollider->tag(), "PlayerF");
}

TEST_F(CollisionTest, QueriesNameThePartOfABodyTheyMeet) {
  GameObject* player = Vehicle("Player", "Player", 0, 0);
  Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 10), Vector3(0, 0, -1), 20, hit));
  EXPECT_EQ(hit.collider->tag(), "PlayerF");
  EXPECT_EQ(hit.rigidbody, player->GetComponent<Rigidbody>());
  // From z = 10 to the front face at 2.5 is 7.5.
  EXPECT_NEAR(hit.distance, 7.5f, 0.05f);

  // The sphere spans z from -1.7 to -1.3, inside the hull and clear of the front.
  const std::vector<Collider*> found = Physics::OverlapSphere(Vector3(0, 0, -1.5f), 0.2f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->tag(), "Player");
}

TEST_F(CollisionTest, ASphereQueryToldToPassOverStaticSolidsStillFindsBodiesAndTriggers) {
  GameObject* crate = Object("Crate", Vector3(-1, 0, 0));
  AddBody(crate);
  AddBox(crate, Vector3(1));
  AddBox(Object("Wall", Vector3(1, 0, 0)), Vector3(1));
  AddBox(Object("Coin", Vector3(0, 1, 0)), Vector3(1), true);
  Step();
  const auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> named;
    for (const Collider* collider : found) named.push_back(collider->gameObject().name());
    // Sorting frees the test from the order in which the query returns colliders.
    std::ranges::sort(named);
    return named;
  };
  EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0.0f), 1)),
            (std::vector<std::string>{"Coin", "Crate", "Wall"}));
  // The final false drops the wall, a solid without a body. The coin has no body either but stays,
  // because it is a trigger.
  EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0.0f), 1, Physics::kAllLayers, false)),
            (std::vector<std::string>{"Coin", "Crate"}));
}

}  // namespace
}  // namespace ringroad
