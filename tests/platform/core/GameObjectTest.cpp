/*
 * Checks how objects are found, tagged, ordered, switched, parented and copied. Most tests build a
 * small tree under the fixture's Engine, change it and ask again, sometimes before and after a
 * frame, because Destroy hides an object from finds at once while it leaves its parent's child
 * list only by the next frame. RecordingComponent writes its callbacks to the shared CallLog,
 * which lets the copying test check their exact order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "support/RecordingComponent.h"

namespace ringroad {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

constexpr float kFrame = 0.25f;  // under the longest frame the clock accepts

std::vector<std::string> ChildNames(const Transform& parent) {
  std::vector<std::string> names;
  for (const Transform* child : parent.children()) names.push_back(child->gameObject().name());
  return names;
}

// Classes a find must tell apart: a base and its subclass, another with the component part second
// in its layout, and an interface that is no component.
struct Steers {
  // The virtual destructor makes the type polymorphic, which a runtime cast from a component to
  // this interface depends on.
  virtual ~Steers() = default;
};
class FoundWheel : public Component {
  RINGROAD_CLASS(FoundWheel)
};
class FoundFrontWheel : public FoundWheel, public Steers {
  RINGROAD_SUBCLASS(FoundFrontWheel, FoundWheel)
};
class FoundLamp : public Component {
  RINGROAD_CLASS(FoundLamp)
};
// Steers comes first among the bases, so the component part does not start at the beginning of the
// object. A find that reused the raw address without adjusting it would return a wrong pointer for
// this class.
class FoundBeacon : public Steers, public FoundLamp {
  RINGROAD_SUBCLASS(FoundBeacon, FoundLamp)
};

class GameObjectTest : public ::testing::Test {
 protected:
  // The name serves both as the object's name and as the prefix of its log entries, as in
  // "Fill:Awake".
  RecordingComponent* Add(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<RecordingComponent>(log, name);
  }

  // Declared before the engine and so destroyed after it, which keeps the log valid if components
  // still report while the engine is torn down.
  CallLog log;
  Engine engine;
};

TEST_F(GameObjectTest, FindSeesActiveObjectsOnly) {
  GameObject::Create("Car");
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  // Never switched off itself, so it shows that Find considers the parents as well.
  GameObject::Create("Inside", hidden);

  EXPECT_NE(GameObject::Find("Car"), nullptr);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("Inside"), nullptr) << "active itself, but under an inactive parent";
  EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(GameObject::Find("Inside"), &hidden->transform().GetChild(0)->gameObject());
}

TEST_F(GameObjectTest, TagsAreFoundOnActiveObjectsAndReadFromComponents) {
  RecordingComponent* player = Add("Player car");
  player->gameObject().SetTag("Player");
  GameObject::Create("Rival")->SetTag("Enemy");
  GameObject* parked = GameObject::Create("Parked");
  // Tagged while active and switched off later, so the list of tagged objects has to respect the
  // state at the time of the search.
  parked->SetTag("Enemy");
  GameObject::Create("Rival 2")->SetTag("Enemy");
  parked->SetActive(false);

  EXPECT_EQ(GameObject::FindWithTag("Player"), &player->gameObject());
  EXPECT_TRUE(player->CompareTag("Player"));
  EXPECT_EQ(player->tag(), "Player");
  EXPECT_EQ(GameObject::Create("Plain")->tag(), "Untagged");
  std::vector<std::string> enemies;
  for (GameObject* enemy : GameObject::FindGameObjectsWithTag("Enemy")) {
    enemies.push_back(enemy->name());
  }
  EXPECT_THAT(enemies, UnorderedElementsAre("Rival", "Rival 2"));
  EXPECT_EQ(GameObject::FindWithTag("Finish"), nullptr);
}

// Tags are given in the order third, first, second, so a list kept in tagging order would fail the
// first check.
TEST_F(GameObjectTest, TaggedObjectsAreListedInTheOrderTheyWereMadeThroughRetagsAndDestruction) {
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  GameObject* third = GameObject::Create("Third");
  third->SetTag("Enemy");
  first->SetTag("Enemy");
  second->SetTag("Enemy");
  const auto names = [] {
    std::vector<std::string> found;
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Enemy")) {
      found.push_back(object->name());
    }
    return found;
  };
  EXPECT_THAT(names(), ElementsAre("First", "Second", "Third"))
      << "whatever order they were tagged";
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), first);

  first->SetTag("Wreck");
  Object::Destroy(second);
  EXPECT_THAT(names(), ElementsAre("Third"))
      << "a destroyed object is not found, even before it goes";
  // The frame completes the destruction; the list must be the same before and after it.
  engine.Frame(kFrame);
  EXPECT_THAT(names(), ElementsAre("Third"));
  EXPECT_EQ(GameObject::FindWithTag("Wreck"), first);
  GameObject::Create("Fourth")->SetTag("Enemy");
  // Tagged after Fourth, yet listed before Third, since the order follows creation even when a tag
  // is taken away and given back.
  first->SetTag("Enemy");
  EXPECT_THAT(names(), ElementsAre("First", "Third", "Fourth"));
}

TEST_F(GameObjectTest, FindObjectOfTypeSkipsInactiveObjectsAndDisabledComponents) {
  EXPECT_EQ(FindObjectOfType<RecordingComponent>(), nullptr);
  RecordingComponent* asleep = Add("Asleep");
  asleep->gameObject().SetActive(false);
  RecordingComponent* disabled = Add("Disabled");
  disabled->SetEnabled(false);
  RecordingComponent* live = Add("Live");
  Add("Also live");

  EXPECT_EQ(FindObjectOfType<RecordingComponent>(), live);
  const ClassInfo& info = live->classInfo();
  EXPECT_EQ(engine.FindComponentOfClass(info), live);
  // Live and Also live count; the one on the inactive object and the disabled one do not.
  EXPECT_EQ(engine.CountComponentsOfClass(info), 2);
  Object::Destroy(live);
  EXPECT_EQ(engine.CountComponentsOfClass(info), 1) << "a destroyed component is gone at once";
}

// Covers exact classes, bases, subclasses and an interface. The nulls matter as much as the hits:
// a plain FoundWheel is no FoundFrontWheel, and a beacon is no wheel, even though it shares Steers
// with one.
TEST_F(GameObjectTest, GetComponentFindsBasesSubclassesAndInterfacesEveryTimeItIsAsked) {
  GameObject* car = GameObject::Create("Car");
  auto* lamp = car->AddComponent<FoundLamp>();
  auto* front = car->AddComponent<FoundFrontWheel>();
  GameObject* trailer = GameObject::Create("Trailer", car);
  auto* wheel = trailer->AddComponent<FoundWheel>();
  auto* beacon = GameObject::Create("Beacon")->AddComponent<FoundBeacon>();

  // Asked twice, as the first answer about a class of component is kept for the second.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(car->GetComponent<FoundLamp>(), lamp);
    EXPECT_EQ(car->GetComponent<FoundWheel>(), front);
    EXPECT_EQ(car->GetComponent<FoundFrontWheel>(), front);
    EXPECT_EQ(car->GetComponent<Steers>(), front);
    EXPECT_EQ(trailer->GetComponent<FoundWheel>(), wheel);
    EXPECT_EQ(trailer->GetComponent<FoundFrontWheel>(), nullptr);
    EXPECT_EQ(trailer->GetComponent<FoundLamp>(), nullptr);
    EXPECT_EQ(beacon->GetComponent<FoundLamp>(), beacon);
    EXPECT_EQ(beacon->GetComponent<FoundBeacon>(), beacon);
    EXPECT_EQ(beacon->GetComponent<Steers>(), beacon);
    EXPECT_EQ(beacon->GetComponent<FoundWheel>(), nullptr);
    // The object's own match comes before that of its child.
    EXPECT_THAT(car->GetComponentsInChildren<FoundWheel>(), ElementsAre(front, wheel));
  }
}

TEST_F(GameObjectTest, TheActivationVersionMovesOnWhenAnObjectIsSwitchedOrTheTreeChanges) {
  GameObject* car = GameObject::Create("Car");
  GameObject* lamp = GameObject::Create("Lamp");
  std::uint64_t seen = Engine::activationVersion();
  // Compares with the last version seen and then remembers the current one, so each check covers
  // only what happened since the check before. The starting value is read after both objects are
  // made, as creating one also moves the version on.
  const auto movedOn = [&seen] {
    const bool moved = Engine::activationVersion() != seen;
    seen = Engine::activationVersion();
    return moved;
  };
  car->SetActive(true);
  EXPECT_FALSE(movedOn()) << "already on";
  car->SetActive(false);
  EXPECT_TRUE(movedOn());
  lamp->transform().SetParent(&car->transform());
  EXPECT_TRUE(movedOn()) << "the lamp is now under a switched-off car";
  EXPECT_FALSE(lamp->activeInHierarchy());
  car->SetActive(true);
  EXPECT_TRUE(movedOn());
  GameObject::Create("Trailer");
  EXPECT_TRUE(movedOn());
  lamp->transform().SetLocalPosition({1, 0, 0});
  EXPECT_FALSE(movedOn()) << "moving is no switch";
}

TEST_F(GameObjectTest, ChildrenKeepTheOrderInWhichTheyWereAdded) {
  GameObject* root = GameObject::Create("Opponent");
  for (const char* name : {"Body", "Bar", "Wheels"}) GameObject::Create(name, root);
  GameObject* late = GameObject::Create("Flag");
  // An object parented later goes to the end, just like one created under the parent.
  late->transform().SetParent(&root->transform());
  EXPECT_THAT(ChildNames(root->transform()), ElementsAre("Body", "Bar", "Wheels", "Flag"));
  EXPECT_EQ(root->transform().GetChild(1)->gameObject().name(), "Bar");
  EXPECT_EQ(late->transform().root(), &root->transform());

  Object::Destroy(&root->transform().GetChild(0)->gameObject());
  // The destroyed child leaves the list with this frame, and the others close up without changing
  // order.
  engine.Frame(kFrame);
  EXPECT_THAT(ChildNames(root->transform()), ElementsAre("Bar", "Wheels", "Flag"));

  late->transform().SetParent(nullptr);
  // Child 0 is Bar by now, as Body is gone.
  late->transform().SetParent(root->transform().GetChild(0));
  EXPECT_THAT(ChildNames(root->transform()), ElementsAre("Bar", "Wheels"));
  EXPECT_THAT(ChildNames(*root->transform().GetChild(0)), ElementsAre("Flag"));
}

TEST_F(GameObjectTest, InstantiateBuildsAFreshCopyThatWakesInItsPlace) {
  // The builder captures the fixture, so this prefab must not be used after the test ends. Running
  // it for each copy is what makes the copies independent.
  const Prefab bar{"Bar", [this] {
                     GameObject* root = GameObject::Create("Bar");
                     root->AddComponent<RecordingComponent>(log, "Bar");
                     Add("Fill", root);
                     return root;
                   }};
  // Runs inside the root's Awake and notes where it is at that moment, which shows that the
  // position is applied before the copy wakes. The expected calls hold "at x=5" once only, so the
  // reaction fires for the first copy and not for the second.
  log.reactions["Bar:Awake"] = [this](RecordingComponent& self) {
    log.Record("at x=" + std::to_string(static_cast<int>(self.transform().position().x)));
  };
  GameObject* first = Instantiate(bar, Vector3(5, 0, 0), EulerDegrees(Vector3(0, 90, 0)));
  GameObject* second = Instantiate(bar);

  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, first);
  EXPECT_THAT(log.calls,
              ElementsAre("Bar:Awake", "at x=5", "Bar:OnEnable", "Fill:Awake", "Fill:OnEnable",
                          "Bar:Awake", "Bar:OnEnable", "Fill:Awake", "Fill:OnEnable"));
  // A quarter turn about y points forward along +x, and the child follows its root.
  EXPECT_NEAR(first->transform().GetChild(0)->forward().x, 1.0f, 1e-5f);
  EXPECT_EQ(second->transform().position(), Vector3(0.0f));

  Object::Destroy(first);
  engine.Frame(kFrame);
  // Destroying the first copy must leave the second with its own child.
  ASSERT_EQ(second->transform().childCount(), 1);
  EXPECT_NE(second->GetComponentInChildren<RecordingComponent>(), nullptr);
  // A prefab without a builder yields null rather than an empty object.
  EXPECT_EQ(Instantiate(Prefab{}), nullptr);
}

}  // namespace
}  // namespace ringroad
