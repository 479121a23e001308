/*
 * Runs short scripts against a fresh engine and compares the hook calls they cause with an exact
 * expected list. A script adds objects and steps frames through Stage; the recording components
 * write to the stage's log, and reactions set in that log let a script act from inside a hook. The
 * scripted cases share one parameterised test, so a row in the table is a whole test. Two further
 * tests look past the log, at the size of the update list and at references to destroyed objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "support/CaseName.h"
#include "support/RecordingComponent.h"

namespace ringroad {
namespace {

using ::testing::ElementsAreArray;

// A quarter is exact in binary, so sums of frames carry no rounding and a delay of two frames
// falls due exactly on the second.
constexpr float kFrame = 0.25f;  // under the longest frame the clock accepts

// A fresh world whose recording components all write to one log; "frame" marks each frame.
struct Stage {
  CallLog log;  // outlives the engine, whose shutdown still records
  Engine engine;

  // Outside a construction batch the new component has already logged its Awake and OnEnable when
  // this returns, provided its object is active in the hierarchy. A reaction to either hook must
  // therefore be set before the call.
  RecordingComponent* Add(const std::string& label, GameObject* parent = nullptr) {
    return GameObject::Create(label, parent)->AddComponent<RecordingComponent>(log, label);
  }
  // The marker goes in before the engine runs, so whatever the frame causes stands after it in the
  // log.
  void Frame() {
    log.Record("frame");
    engine.Frame(kFrame);
  }
  void Note(std::string text) { log.Record(std::move(text)); }
  // The build callback runs only when the scene is loaded, so it takes its own copy of the labels.
  // It also holds this stage's address, so the stage must not be copied or moved once a scene is
  // added.
  int AddScene(std::string name, std::vector<std::string> labels) {
    return SceneManager::AddToBuild({std::move(name), {}, [this, labels] {
                                       for (const std::string& label : labels) Add(label);
                                     }});
  }
};

// One row of the table: the script to run and the complete log it must leave, markers and notes
// included.
struct LifecycleCase {
  const char* name;
  std::function<void(Stage&)> script;
  std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on failure in place
// of a dump of its bytes.
void PrintTo(const LifecycleCase& row, std::ostream* out) {
  *out << row.name;
}

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

// The match covers order and length, so an extra call fails as surely as a missing one. It is made
// while the stage is still alive, which keeps the hooks recorded at shutdown out of the expected
// lists.
TEST_P(LifecycleTest, CallsTheHooksInEngineOrder) {
  Stage stage;
  GetParam().script(stage);
  EXPECT_THAT(stage.log.calls, ElementsAreArray(GetParam().expected));
}

// Reactions are keyed by label and hook, and run after the call itself is logged: "A:Awake" stands
// before the note its reaction writes.
const LifecycleCase kLifecycleCases[] = {
    {"MadeOutsideABatchWakesAtOnceAndStartsBeforeItsFirstUpdate",
     [](Stage& s) {
       s.Add("A");
       s.Frame();
       s.Frame();
     },
     {"A:Awake", "A:OnEnable", "frame", "A:Start", "A:Update", "frame", "A:Update"}},

    {"ABatchWakesItsObjectsAtItsEndWithTheirFieldsSet",
     [](Stage& s) {
       s.engine.BeginConstruction();
       s.Add("A")->gameObject().SetTag("Player");
       // Set after A was added, yet in time, because the open batch holds Awake back until
       // EndConstruction. The tag set on the line above is visible for the same reason.
       s.log.reactions["A:Awake"] = [&s](RecordingComponent& a) { s.Note("A sees " + a.tag()); };
       s.Add("B");
       s.Note("built");
       s.engine.EndConstruction();
     },
     {"built", "A:Awake", "A sees Player", "A:OnEnable", "B:Awake", "B:OnEnable"}},

    {"MadeDuringUpdateStartsTheNextFrame",
     [](Stage& s) {
       s.Add("A");
       // The expected list has a single B although A updates twice, so a reaction is spent after
       // one run. In the second frame B's Start comes before A's Update: pending starts are run
       // ahead of the updates.
       s.log.reactions["A:Update"] = [&s](RecordingComponent&) { s.Add("B"); };
       s.Frame();
       s.Frame();
     },
     {"A:Awake", "A:OnEnable", "frame", "A:Start", "A:Update", "B:Awake", "B:OnEnable", "frame",
      "B:Start", "A:Update", "B:Update"}},

    {"DeactivatingAParentDisablesAndReenablesItsSubtree",
     [](Stage& s) {
       GameObject& parent = s.Add("P")->gameObject();
       s.Add("C", &parent);
       s.Frame();
       // Takes effect inside the call, parent before child, and the next frame is then empty.
       // Reactivation brings OnEnable alone, since Awake and Start happen once in a component's
       // life.
       parent.SetActive(false);
       s.Frame();
       parent.SetActive(true);
       s.Frame();
     },
     {"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable", "frame", "P:Start", "C:Start", "P:Update",
      "C:Update", "P:OnDisable", "C:OnDisable", "frame", "P:OnEnable", "C:OnEnable", "frame",
      "P:Update", "C:Update"}},

    {"MadeInactiveWakesWhenActivated",
     [](Stage& s) {
       GameObject* object = GameObject::Create("A");
       // Must come before the component is added; on an active object AddComponent would wake it
       // at once.
       object->SetActive(false);
       object->AddComponent<RecordingComponent>(s.log, "A");
       s.Frame();
       object->SetActive(true);
       s.Frame();
     },
     {"frame", "A:Awake", "A:OnEnable", "frame", "A:Start", "A:Update"}},

    {"ABatchLeavesTheChildOfAnInactiveParentAsleep",
     [](Stage& s) {
       s.engine.BeginConstruction();
       GameObject* parent = GameObject::Create("P");
       // The child's own active flag is never cleared here, so the end of the batch has to look at
       // its parent as well. P carries no recording component, which is why only C appears in the
       // log.
       parent->SetActive(false);
       s.Add("C", parent);
       s.engine.EndConstruction();
       s.Frame();
       parent->SetActive(true);
       s.Frame();
     },
     {"frame", "C:Awake", "C:OnEnable", "frame", "C:Start", "C:Update"}},

    {"ADisabledComponentGetsNoStartNorUpdate",
     [](Stage& s) {
       RecordingComponent* a = s.Add("A");
       // Disabled before its first frame, A has its Start put off, not dropped: it comes in the
       // first frame that finds A enabled, just before the first Update.
       a->SetEnabled(false);
       s.Frame();
       a->SetEnabled(true);
       s.Frame();
       a->SetEnabled(false);
       s.Frame();
     },
     {"A:Awake", "A:OnEnable", "A:OnDisable", "frame", "A:OnEnable", "frame", "A:Start", "A:Update",
      "A:OnDisable", "frame"}},

    {"AComponentDisabledInItsAwakeIsNeverEnabled",
     [](Stage& s) {
       // With OnEnable never called there is no OnDisable either; the two hooks stay paired.
       s.log.reactions["A:Awake"] = [](RecordingComponent& a) { a.SetEnabled(false); };
       s.Add("A");
       s.Frame();
     },
     {"A:Awake", "frame"}},

    {"AComponentAddedInAwakeWakesBeforeItsAdderIsEnabled",
     [](Stage& s) {
       // B's Awake and OnEnable run nested inside A's Awake, so both are logged before A goes on
       // to its own OnEnable.
       s.log.reactions["A:Awake"] = [&s](RecordingComponent& a) {
         a.gameObject().AddComponent<RecordingComponent>(s.log, "B");
       };
       s.Add("A");
     },
     {"A:Awake", "B:Awake", "B:OnEnable", "A:OnEnable"}},

    {"DestroyDisablesThenDestroysAtTheEndOfTheFrame",
     [](Stage& s) {
       s.Add("A");
       s.Add("B");
       s.Frame();
       // Set after the first frame so that A has one ordinary Update first. The destruction is
       // asked for in the middle of the update pass: B still gets its turn, and A's last hooks
       // follow at the end of that frame.
       s.log.reactions["A:Update"] = [](RecordingComponent& a) {
         Object::Destroy(&a.gameObject());
       };
       s.Frame();
       s.Frame();
     },
     {"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "frame", "A:Start", "B:Start", "A:Update",
      "B:Update", "frame", "A:Update", "B:Update", "A:OnDisable", "A:OnDestroy", "frame",
      "B:Update"}},

    {"DestroyingAComponentLeavesItsObjectAndNeighbours",
     [](Stage& s) {
       GameObject* object = GameObject::Create("O");
       object->AddComponent<RecordingComponent>(s.log, "A");
       RecordingComponent* b = object->AddComponent<RecordingComponent>(s.log, "B");
       s.Frame();
       // Asked for between frames, so B misses the next update pass although its OnDisable and
       // OnDestroy wait for the end of that frame. A, on the same object, keeps updating.
       Object::Destroy(b);
       s.Frame();
       s.Frame();
     },
     {"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "frame", "A:Start", "B:Start", "A:Update",
      "B:Update", "frame", "A:Update", "B:OnDisable", "B:OnDestroy", "frame", "A:Update"}},

    {"ChildrenAreDestroyedWithTheirParent",
     [](Stage& s) {
       GameObject& parent = s.Add("P")->gameObject();
       s.Add("C", &parent);
       // Comes before the first frame, so neither object gets a Start or Update. Both are disabled
       // before either is destroyed, parent first each time.
       Object::Destroy(&parent);
       s.Frame();
       s.Frame();
     },
     {"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable", "frame", "P:OnDisable", "C:OnDisable",
      "P:OnDestroy", "C:OnDestroy", "frame"}},

    {"AChildMadeWhileItsParentIsDestroyedGoesWithItUnwoken",
     [](Stage& s) {
       // The new child hangs from an object already being destroyed. It must go in the same sweep
       // without an Awake, or it would be left with a parent that no longer exists.
       s.log.reactions["A:OnDestroy"] = [&s](RecordingComponent& a) {
         s.Add("Spark", &a.gameObject());
       };
       Object::Destroy(&s.Add("A")->gameObject());
       s.Frame();
       s.Note(GameObject::Find("Spark") ? "Spark stayed" : "Spark gone");
       s.Frame();
     },
     {"A:Awake", "A:OnEnable", "frame", "A:OnDisable", "A:OnDestroy", "Spark gone", "frame"}},

    {"ADelayedDestroyWaitsOnTheGameClock",
     [](Stage& s) {
       // The delay is 0.5: the first frame brings the clock to 0.25 and the second to 0.5, which
       // already counts as due. A still updates in that second frame and goes at its end.
       Object::Destroy(&s.Add("A")->gameObject(), 2 * kFrame);
       s.Frame();
       s.Frame();
       s.Frame();
     },
     {"A:Awake", "A:OnEnable", "frame", "A:Start", "A:Update", "frame", "A:Update", "A:OnDisable",
      "A:OnDestroy", "frame"}},

    {"ALoadRetiresTheOldSceneBeforeTheNewOneWakesAndKeepsSurvivors",
     [](Stage& s) {
       // Scenes are numbered in the order they are added, so Menu is 0 and Level is 1.
       s.AddScene("Menu", {"A", "B"});
       s.AddScene("Level", {"C"});
       SceneManager::LoadScene(0);
       s.Frame();
       // D has not started when the load is requested. It survives without being disabled, and its
       // Start precedes C's because it was made earlier.
       DontDestroyOnLoad(&s.Add("D")->gameObject());
       SceneManager::LoadScene(1);
       s.Note("requested");
       s.Frame();
     },
     {"frame",      "A:Awake",     "A:OnEnable",  "B:Awake",     "B:OnEnable",  "A:Start",
      "B:Start",    "A:Update",    "B:Update",    "D:Awake",     "D:OnEnable",  "requested",
      "frame",      "A:OnDisable", "B:OnDisable", "A:OnDestroy", "B:OnDestroy", "C:Awake",
      "C:OnEnable", "D:Start",     "C:Start",     "D:Update",    "C:Update"}},

    {"ReloadingTheActiveSceneByNameBuildsItAfresh",
     [](Stage& s) {
       s.AddScene("Menu", {"A"});
       SceneManager::LoadScene("Menu");
       s.Frame();
       // The name is that of the scene about to be replaced, so asking for the active scene must
       // not be treated as nothing to do.
       SceneManager::LoadScene(SceneManager::GetActiveScene().name);
       s.Frame();
     },
     {"frame", "A:Awake", "A:OnEnable", "A:Start", "A:Update", "frame", "A:OnDisable",
      "A:OnDestroy", "A:Awake", "A:OnEnable", "A:Start", "A:Update"}},
};

INSTANTIATE_TEST_SUITE_P(Scripts, LifecycleTest, ::testing::ValuesIn(kLifecycleCases), CaseName());

// Overrides no Update, so it must stay off the update list even once started.
class Idle : public Component {
  RINGROAD_CLASS(Idle)
};

// Three recording and three idle components are made in turn. The list goes from 0 to 3 at the
// first frame, not 6, and to 2 once R1 has been destroyed at the end of the next.
TEST(UpdateListTest, HoldsOnlyStartedComponentsThatOverrideUpdate) {
  Stage stage;
  for (int i = 0; i < 3; ++i) {
    stage.Add("R" + std::to_string(i));
    GameObject::Create("I" + std::to_string(i))->AddComponent<Idle>();
  }
  EXPECT_EQ(stage.engine.updateListSize(), 0u) << "nothing is on the list before its Start";
  stage.Frame();
  EXPECT_EQ(stage.engine.updateListSize(), 3u);
  Object::Destroy(GameObject::Find("R1"));
  stage.Frame();
  EXPECT_EQ(stage.engine.updateListSize(), 2u);
}

TEST(DestroyTest, ReferencesReadAbsentAtOnceWhileHooksStillWaitForTheFrameEnd) {
  Stage stage;
  RecordingComponent* parentPart = stage.Add("P");
  GameObject& parent = parentPart->gameObject();
  RecordingComponent* childPart = stage.Add("C", &parent);
  // Taken before the destruction, one each for the parent, its child and a component on the child,
  // to show that the mark spreads down the whole subtree at once.
  const Ref<GameObject> parentRef(&parent);
  const Ref<GameObject> childRef(&childPart->gameObject());
  const Ref<RecordingComponent> partRef(childPart);

  Object::Destroy(&parent);
  EXPECT_FALSE(parentRef.alive());
  EXPECT_FALSE(childRef.alive());
  EXPECT_FALSE(partRef.alive());
  EXPECT_EQ(GameObject::Find("C"), nullptr);
  // The raw pointers stay usable here because the objects are not freed before the frame ends;
  // after the frame below they must not be touched.
  EXPECT_EQ(parentPart->gameObject().GetComponent<RecordingComponent>(), parentPart)
      << "siblings still find it until the frame ends, as engines do";
  EXPECT_EQ(stage.log.calls.back(), "C:OnEnable") << "no hook runs before the frame ends";

  stage.Frame();
  EXPECT_EQ(stage.engine.objects().size(), 0u);
  // A new object may take a freed slot; the old references must not find it.
  stage.Add("N");
  stage.Add("M");
  EXPECT_FALSE(parentRef.alive());
  EXPECT_FALSE(childRef.alive());
  EXPECT_FALSE(partRef.alive());
}

}  // namespace
}  // namespace ringroad
