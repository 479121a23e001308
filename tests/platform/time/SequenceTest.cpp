/*
 * Runs coroutine sequences on an engine stepped by hand and checks when their steps happen, how
 * they nest and what ends them. Storyteller's coroutines wait in different ways and write their
 * steps with the frame number to a list the fixture owns; StartSequence hands them to the engine,
 * which resumes them during its frames. The cases then compare the list and the count of running
 * sequences. Tables of named cases cover sequences that stop themselves, throw, or lose their
 * object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFrame = 0.25f;  // exact in binary, so waits end on frame boundaries

// Tells its sequences' steps, each marked with the frame it happened in.
class Storyteller : public Component {
  RINGROAD_CLASS(Storyteller)

  explicit Storyteller(std::vector<std::string>& said, bool tellInAwake = false)
      : said_(said), tellInAwake_(tellInAwake) {}

  void Awake() override {
    if (tellInAwake_) StartSequence(Countdown());
  }
  // Invoke can call only methods without arguments, so this wraps the start for the case that
  // begins a sequence in mid-frame.
  void TellFrames() { StartSequence(FrameSteps()); }
  static void Reflect(ClassBuilder<Storyteller>& reg) {
    reg.Method("TellFrames", &Storyteller::TellFrames);
  }

  Sequence Countdown() {
    Say("3");
    co_await Seconds(0.5f);
    Say("2");
    co_await Seconds(0.5f);
    Say("go");
  }
  Sequence GameWait(float seconds) {
    co_await Seconds(seconds);
    Say("game");
  }
  Sequence RealWait(float seconds) {
    co_await RealSeconds(seconds);
    Say("real");
  }
  Sequence FrameSteps() {
    Say("a");
    co_await NextFrame{};
    Say("b");
    co_await Seconds(0);
    Say("c");
  }
  // Waits three deep: Inner's end lets Middle and then Outer go on in the same frame. Instant
  // never suspends, so Outer passes it without losing a frame.
  Sequence Outer() {
    Say("enter");
    co_await Middle();
    Say("back");
    co_await Instant();
    Say("end");
  }
  Sequence Middle() {
    Say("middle");
    co_await Inner();
    Say("middle done");
  }
  Sequence Inner() {
    co_await Seconds(0.5f);
    Say("inner");
  }
  Sequence Instant() {
    Say("instant");
    // With no co_await in the body, this is what makes the function a coroutine.
    co_return;
  }
  // Waits a frame, so that `act` runs inside the engine's sequence tick, then acts on itself.
  Sequence ActOnItself(std::function<void(Storyteller&)> act) {
    co_await NextFrame{};
    Say("before");
    act(*this);
    Say("after");
    co_await NextFrame{};
    Say("never");
  }
  Sequence ActFromAChild(std::function<void(Storyteller&)> act) {
    co_await ActOnItself(std::move(act));
    Say("never");
  }
  // The coroutine keeps references, so the caller's flag and counter must outlive the sequence.
  Sequence AwaitFlag(const bool& flag, int& asked) {
    co_await WaitUntil([&] {
      ++asked;
      return flag;
    });
    Say("flag");
  }
  Sequence ThrowAtOnce() {
    Boom();
    // Never reached, but it makes this a coroutine: the throw then happens when the sequence runs,
    // not at the call that creates it.
    co_return;
  }
  Sequence ThrowAfterAWait() {
    co_await NextFrame{};
    Boom();
  }
  Sequence ThrowFromAChild() {
    co_await ThrowAfterAWait();
    Say("never");
  }
  Sequence ThrowFromACondition() {
    co_await WaitUntil([]() -> bool { throw std::runtime_error("boom"); });
    Say("never");
  }

 private:
  void Say(const std::string& what) {
    said_.push_back(what + "@" + std::to_string(Time::frameCount));
  }
  static void Boom() { throw std::runtime_error("boom"); }
  std::vector<std::string>& said_;
  bool tellInAwake_;
};

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is shared by the whole process, and some cases count its lines.
    Log::Clear();
    teller = GameObject::Create("Teller")->AddComponent<Storyteller>(said);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }

  // Declared before the engine so that it outlives the components, which keep a reference to it.
  std::vector<std::string> said;
  Engine engine;
  Storyteller* teller = nullptr;
};

TEST_F(SequenceTest, RunsItsFirstStepsAtOnceThenWaitsOnTheGameClock) {
  // Half a second is two frames, so the steps fall in frames 0, 2 and 4; the first runs inside
  // StartSequence.
  teller->StartSequence(teller->Countdown());
  EXPECT_THAT(said, ElementsAre("3@0"));
  EXPECT_EQ(engine.sequences().RunningCount(), 1u);
  Frames(4);
  EXPECT_THAT(said, ElementsAre("3@0", "2@2", "go@4"));
  EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, GameWaitsStallWhileTheTimeScaleIsZeroButRealWaitsGoOn) {
  Time::SetTimeScale(0);
  teller->StartSequence(teller->GameWait(0.5f));
  teller->StartSequence(teller->RealWait(0.5f));
  Frames(4);
  EXPECT_THAT(said, ElementsAre("real@2"));
  // Each frame now adds 0.125 s of game time, so the untouched 0.5 s wait takes four more frames
  // and ends in frame 8.
  Time::SetTimeScale(0.5f);
  Frames(4);
  EXPECT_THAT(said, ElementsAre("real@2", "game@8"));
}

TEST_F(SequenceTest, ANextFrameOrZeroWaitResumesInTheFollowingFrame) {
  teller->StartSequence(teller->FrameSteps());
  Frames(3);
  EXPECT_THAT(said, ElementsAre("a@0", "b@1", "c@2"));

  said.clear();
  // Three frames have passed, so the start falls in frame 4. The tick later in that frame must not
  // resume the new sequence, so b comes in frame 5.
  teller->Invoke("TellFrames", kFrame);  // started inside a frame, before its sequence tick
  Frames(4);
  EXPECT_THAT(said, ElementsAre("a@4", "b@5", "c@6"));
}

TEST_F(SequenceTest, AnAwaitedSequenceRunsToItsEndBeforeItsParentGoesOn) {
  teller->StartSequence(teller->Outer());
  EXPECT_THAT(said, ElementsAre("enter@0", "middle@0"));
  Frames(1);
  EXPECT_EQ(said.size(), 2u);
  Frames(1);
  EXPECT_THAT(said, ElementsAre("enter@0", "middle@0", "inner@2", "middle done@2", "back@2",
                                "instant@2", "end@2"));
  EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, StoppingItWhileItWaitsInsideAChildFreesBoth) {
  teller->StartSequence(teller->Outer());
  Frames(1);
  // Switching off ends both parent and child; switching back on must not revive them.
  teller->gameObject().SetActive(false);
  teller->gameObject().SetActive(true);
  Frames(4);
  EXPECT_THAT(said, ElementsAre("enter@0", "middle@0"));
  EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, WaitUntilAsksItsConditionOnceAFrameFromTheNextOneOn) {
  bool flag = false;
  int asked = 0;
  teller->StartSequence(teller->AwaitFlag(flag, asked));
  EXPECT_EQ(asked, 0);
  Frames(3);
  EXPECT_EQ(asked, 3);
  // The condition was asked in frames 1 to 3; frame 4 asks a fourth time, gets true and ends the
  // wait, so frame 5 does not ask.
  flag = true;
  Frames(2);
  EXPECT_EQ(asked, 4);
  EXPECT_THAT(said, ElementsAre("flag@4"));
  EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, AComponentMayStartOneFromItsAwake) {
  GameObject::Create("Announcer")->AddComponent<Storyteller>(said, true);
  Frames(2);
  EXPECT_THAT(said, ElementsAre("3@0", "2@2"));
}

TEST_F(SequenceTest, AnInactiveObjectCannotStartOne) {
  teller->gameObject().SetActive(false);
  // Calling Countdown only creates the coroutine; its first step waits for StartSequence, which
  // refuses here, so not even 3 is said.
  teller->StartSequence(teller->Countdown());
  EXPECT_THAT(said, IsEmpty());
  EXPECT_EQ(engine.sequences().RunningCount(), 0u);
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].level, LogLevel::kError);
}

struct SelfCase {
  const char* name;
  bool fromAChild;
  std::function<void(Storyteller&)> act;
};

// GoogleTest finds this by its argument type and prints the case name instead of the raw bytes.
void PrintTo(const SelfCase& row, std::ostream* out) {
  *out << row.name;
}

class SequenceActingOnItselfTest : public SequenceTest,
                                   public ::testing::WithParamInterface<SelfCase> {};

TEST_P(SequenceActingOnItselfTest, FinishesItsStepAndStopsSafely) {
  const SelfCase& c = GetParam();
  const Ref<Storyteller> self(teller);
  // From a child, the act happens in the awaited sequence, so the waiting parent has to end too.
  teller->StartSequence(c.fromAChild ? teller->ActFromAChild(c.act) : teller->ActOnItself(c.act));
  Frames(3);
  // Null once the object was destroyed. For the rest, switching on again shows that a stopped
  // sequence stays stopped.
  if (self) self->gameObject().SetActive(true);
  Frames(3);
  // A coroutine may be destroyed only while suspended, so the running step gets to its next
  // co_await: "after" is said, "never" is not.
  EXPECT_THAT(said, ElementsAre("before@1", "after@1"));
  EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

void Deactivate(Storyteller& teller) {
  teller.gameObject().SetActive(false);
}
void DestroyObject(Storyteller& teller) {
  Object::Destroy(&teller.gameObject());
}
void StopAll(Storyteller& teller) {
  teller.StopAllSequences();
}

INSTANTIATE_TEST_SUITE_P(Acts, SequenceActingOnItselfTest,
                         ::testing::Values(SelfCase{"Deactivates", false, Deactivate},
                                           SelfCase{"DeactivatesFromAChild", true, Deactivate},
                                           SelfCase{"DestroysItsObject", false, DestroyObject},
                                           SelfCase{"DestroysFromAChild", true, DestroyObject},
                                           SelfCase{"StopsAll", false, StopAll},
                                           SelfCase{"StopsAllFromAChild", true, StopAll}),
                         CaseName());

struct ThrowCase {
  const char* name;
  std::function<Sequence(Storyteller&)> sequence;
};

void PrintTo(const ThrowCase& row, std::ostream* out) {
  *out << row.name;
}

class SequenceThrowTest : public SequenceTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(SequenceThrowTest, EndsThatSequenceWithALogLineAndTheOthersGoOn) {
  // A bystander, due in frame 4, after every throwing sequence has failed.
  teller->StartSequence(teller->GameWait(1.0f));
  teller->StartSequence(GetParam().sequence(*teller));
  ASSERT_NO_THROW(Frames(6));
  EXPECT_THAT(said, ElementsAre("game@4"));
  EXPECT_EQ(engine.sequences().RunningCount(), 0u);
  // One line, even when the throw passes from child to parent.
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].level, LogLevel::kError);
  EXPECT_EQ(Log::Lines()[0].text,
            "Storyteller on Teller: a sequence step failed, so the sequence ends: boom");
}

INSTANTIATE_TEST_SUITE_P(Throws, SequenceThrowTest,
                         ::testing::Values(ThrowCase{"AtOnce", &Storyteller::ThrowAtOnce},
                                           ThrowCase{"AfterAWait", &Storyteller::ThrowAfterAWait},
                                           ThrowCase{"FromAChild", &Storyteller::ThrowFromAChild},
                                           ThrowCase{"FromACondition",
                                                     &Storyteller::ThrowFromACondition}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StopCase {
  const char* name;
  std::function<void(Storyteller&)> act;
  std::function<void(Storyteller&)> undo;  // empty once the teller is gone
  bool keepsRunning;
};

void PrintTo(const StopCase& row, std::ostream* out) {
  *out << row.name;
}

class SequenceStopTest : public SequenceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SequenceStopTest, EndsWithItsObjectsPresenceNotWithItsComponentSwitch) {
  const StopCase& c = GetParam();
  // Due in frame 4. The act comes after frame 1 and the undo after frame 2, so a sequence that
  // survived or was revived would still speak.
  teller->StartSequence(teller->GameWait(1.0f));
  Frames(1);
  c.act(*teller);
  Frames(1);
  // The disabled case has no undo either: its component stays off and its sequence runs on.
  if (c.undo) c.undo(*teller);
  Frames(6);
  if (c.keepsRunning) {
    EXPECT_THAT(said, ElementsAre("game@4"));
  } else {
    EXPECT_THAT(said, IsEmpty());
    EXPECT_EQ(engine.sequences().RunningCount(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SequenceStopTest,
    ::testing::Values(
        StopCase{"ObjectDeactivated", Deactivate,
                 [](Storyteller& t) { t.gameObject().SetActive(true); }, false},
        StopCase{"ParentDeactivated",
                 [](Storyteller& t) {
                   // Deactivates the teller through a new parent, while its own switch stays on.
                   GameObject* stage = GameObject::Create("Stage");
                   t.transform().SetParent(&stage->transform());
                   stage->SetActive(false);
                 },
                 [](Storyteller& t) { t.transform().parent()->gameObject().SetActive(true); },
                 false},
        StopCase{"ComponentDestroyed", [](Storyteller& t) { Object::Destroy(&t); }, {}, false},
        StopCase{"ObjectDestroyed", DestroyObject, {}, false},
        StopCase{"ComponentDisabled", [](Storyteller& t) { t.SetEnabled(false); }, {}, true}),
    CaseName());

}  // namespace
}  // namespace ringroad
