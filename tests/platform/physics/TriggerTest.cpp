/*
 * Checks when entering a trigger is reported, and to whom. SetUp places a ball with a floating
 * body 3 m short of a trigger gate and gives each a ContactLog, so a test can compare what both
 * sides heard. Tests either send the ball through at a set speed or place it inside, then step the
 * world and count entries. An entry is reported once per visit, and deactivating an object ends
 * the visit.
 */
#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace ringroad {
namespace {

class TriggerTest : public PhysicsScene {
 protected:
  void SetUp() override {
    gate = Object("Gate", Vector3(0.0f));
    AddBox(gate, Vector3(1, 3, 3), true);
    gateLog = gate->AddComponent<ContactLog>();
    ball = Object("Ball", Vector3(-3, 0, 0));
    ball->AddComponent<SphereCollider>();
    body = AddBody(ball);
    ballLog = ball->AddComponent<ContactLog>();
  }

  GameObject* gate = nullptr;
  GameObject* ball = nullptr;
  Rigidbody* body = nullptr;
  ContactLog* gateLog = nullptr;
  ContactLog* ballLog = nullptr;
};

TEST_F(TriggerTest, PassingThroughIsOneEntryForEachSideAndComingBackIsAnother) {
  body->SetVelocity(Vector3(5, 0, 0));
  // 60 steps of 0.02 s at 5 m/s cover 6 m, from x = -3 to 3, and the same run back crosses the
  // gate again.
  Step(60);  // through the gate and out the far side
  ASSERT_GT(ball->transform().position().x, 2.0f) << "a trigger stops nothing";
  EXPECT_EQ(ballLog->triggers, std::vector<std::string>{"Gate"});
  EXPECT_EQ(gateLog->triggers, std::vector<std::string>{"Ball"});
  EXPECT_TRUE(ballLog->collisions.empty());

  body->SetVelocity(Vector3(-5, 0, 0));
  Step(60);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(ballLog->triggers, (std::vector<std::string>{"Gate", "Gate"}));
}

TEST_F(TriggerTest, AnInactiveObjectLeavesTheWorldAndEntersAgainWhenActivated) {
  ball->transform().SetLocalPosition(Vector3(0.0f));
  Step(3);
  ASSERT_EQ(gateLog->triggers.size(), 1u);

  ball->SetActive(false);
  Step(3);
  // The query counts triggers as well, so the gate itself is the one result.
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0.0f), 0.1f).size(), 1u) << "only the gate is left";
  EXPECT_EQ(gateLog->triggers.size(), 1u);

  ball->SetActive(true);
  Step(3);
  EXPECT_EQ(gateLog->triggers.size(), 2u);
  EXPECT_EQ(ballLog->triggers.size(), 2u) << "the ball's own log kept its first entry";
}

// Picks up what it touches, as a coin collector does.
class Collector : public Component {
  RINGROAD_CLASS(Collector)

 public:
  int pickups = 0;
  void OnTriggerEnter(Collider& other) override {
    ++pickups;
    // Runs while the step's entries are still being reported, so entries of the same object still
    // waiting must be dropped.
    other.gameObject().SetActive(false);
  }
};

TEST_F(TriggerTest, AnEntryDeactivatedByTheFirstCallbackIsNotReportedTwice) {
  // Three solid parts of one body, ahead of its ball, reach the trigger in the same step.
  for (float z : {-1.0f, 0.0f, 1.0f}) {
    // All three front faces lie 0.75 m ahead of the ball's centre and within the gate's 3 m width,
    // so they cross its near face together.
    AddBox(Object("Part", Vector3(0.5f, 0, z), ball), Vector3(0.5f));
  }
  auto* collector = ball->AddComponent<Collector>();
  body->SetVelocity(Vector3(5, 0, 0));
  Step(60);
  EXPECT_EQ(collector->pickups, 1);
  EXPECT_FALSE(gate->activeSelf());
}

}  // namespace
}  // namespace ringroad
