/*
 * Drives delayed calls by name through an engine stepped by hand in quarter-second frames. Bell
 * registers its methods for lookup by name, and each one that runs writes its word and the frame
 * number to a list the fixture owns. The cases make calls, step some frames and compare the list,
 * so a call that comes early, late or twice shows up. Delays are counted in game time: a delay of
 * 1 made before the first frame is due in frame 4.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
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

constexpr float kFrame = 0.25f;  // exact in binary, so delays end on frame boundaries

// Says which of its operations ran, and in which frame.
class Bell : public Component {
  RINGROAD_CLASS(Bell)

  explicit Bell(std::vector<std::string>& heard) : heard_(heard) {}

  void Ring() { Say("ring"); }
  void Chime() { Say("chime"); }
  void Relay() {
    Say("relay");
    Invoke("Ring", 0);
  }
  void Toll(int times) { Say("toll " + std::to_string(times)); }

  // Invoke finds a method by the string given here. Toll is registered too, though it takes an
  // argument, so that its refusal is tested apart from that of an unknown name.
  static void Reflect(ClassBuilder<Bell>& reg) {
    reg.Method("Ring", &Bell::Ring);
    reg.Method("Chime", &Bell::Chime);
    reg.Method("Relay", &Bell::Relay);
    reg.Method("Toll", &Bell::Toll);
  }

 private:
  void Say(const std::string& what) {
    heard_.push_back(what + " in frame " + std::to_string(Time::frameCount));
  }
  std::vector<std::string>& heard_;
};

class InvokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    bell = GameObject::Create("Bell")->AddComponent<Bell>(heard);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }

  // Declared before the engine, so destroyed after it; the bells keep a reference to this list.
  std::vector<std::string> heard;
  Engine engine;
  Bell* bell = nullptr;
};

TEST_F(InvokeTest, CallsTheOperationOnceItsDelayHasPassedOnTheGameClock) {
  bell->Invoke("Ring", 1.0f);
  Frames(3);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(bell->IsInvoking("Ring"));
  Frames(1);
  EXPECT_THAT(heard, ElementsAre("ring in frame 4"));
  EXPECT_FALSE(bell->IsInvoking("Ring"));
  Frames(8);
  EXPECT_EQ(heard.size(), 1u);
}

struct PauseCase {
  const char* name;
  std::function<void(Bell&)> pause;
};

void PrintTo(const PauseCase& row, std::ostream* out) {
  *out << row.name;
}

class InvokeKeepsTimeTest : public InvokeTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(InvokeKeepsTimeTest, WhileItsComponentIsOutOfPlay) {
  // The pause covers frames 3 and 4, yet the call comes in frame 4, so leaving play neither stops
  // its clock nor drops it.
  bell->Invoke("Ring", 1.0f);
  Frames(2);
  GetParam().pause(*bell);
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("ring in frame 4"));
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, InvokeKeepsTimeTest,
    ::testing::Values(PauseCase{"ObjectInactive",
                                [](Bell& bell) { bell.gameObject().SetActive(false); }},
                      PauseCase{"ParentInactive",
                                [](Bell& bell) {
                                  // The bell itself stays switched on here; it goes inactive
                                  // through its parent.
                                  GameObject* tower = GameObject::Create("Tower");
                                  bell.transform().SetParent(&tower->transform());
                                  tower->SetActive(false);
                                }},
                      PauseCase{"ComponentDisabled", [](Bell& bell) { bell.SetEnabled(false); }}),
    CaseName());

TEST_F(InvokeTest, IsDroppedWhenItsComponentOrObjectIsDestroyed) {
  Bell* neighbour = bell->gameObject().AddComponent<Bell>(heard);
  Bell* other = GameObject::Create("Other")->AddComponent<Bell>(heard);
  bell->Invoke("Ring", 0.25f);  // due in the very frame whose end frees it
  neighbour->Invoke("Chime", 0.5f);
  other->Invoke("Chime", 0.5f);
  const Ref<Bell> neighbourRef(neighbour);

  // Destroying the component must drop its own calls and leave those of the neighbour on the same
  // object; destroying the other object drops its component's calls.
  Object::Destroy(bell);
  Object::Destroy(&other->gameObject());
  Frames(4);
  EXPECT_THAT(heard, ElementsAre("chime in frame 2")) << "only the neighbour's call is left";
  EXPECT_TRUE(neighbourRef.alive());
}

TEST_F(InvokeTest, StandsStillWhileTheTimeScaleIsZero) {
  bell->Invoke("Ring", 1.0f);
  Frames(2);
  // Frames are still counted while the clock stands: 2 before, 10 at scale 0 and 2 after give
  // frame 14.
  Time::SetTimeScale(0);
  Frames(10);
  EXPECT_THAT(heard, IsEmpty());
  Time::SetTimeScale(1);
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("ring in frame 14"));
}

TEST_F(InvokeTest, CancelDropsOneOperationOrAllOfThisComponentOnly) {
  Bell* other = GameObject::Create("Other")->AddComponent<Bell>(heard);
  bell->Invoke("Ring", 0.25f);
  bell->Invoke("Ring", 0.5f);
  bell->Invoke("Chime", 0.5f);
  other->Invoke("Ring", 0.75f);
  // One cancel drops both waiting Ring calls, but not the other bell's call of the same name.
  bell->CancelInvoke("Ring");
  EXPECT_FALSE(bell->IsInvoking("Ring"));
  EXPECT_TRUE(bell->IsInvoking("Chime"));
  Frames(3);
  EXPECT_THAT(heard, ElementsAre("chime in frame 2", "ring in frame 3"));

  heard.clear();
  // Three frames have passed, so a delay of 0.25 is due in frame 4.
  bell->Invoke("Ring", 0.25f);
  bell->Invoke("Chime", 0.25f);
  other->Invoke("Chime", 0.25f);
  bell->CancelInvoke();
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("chime in frame 4"));
}

TEST_F(InvokeTest, ACallMadeByACallWaitsForTheNextFrameEvenWithoutDelay) {
  bell->Invoke("Relay", 0);
  Frames(3);
  EXPECT_THAT(heard, ElementsAre("relay in frame 1", "ring in frame 2"));
}

TEST_F(InvokeTest, AnUnknownOperationOrOneThatNeedsArgumentsIsRefusedAloud) {
  bell->Invoke("Clang", 0.25f);
  bell->Invoke("Toll", 0.25f);
  EXPECT_FALSE(bell->IsInvoking("Clang"));
  EXPECT_FALSE(bell->IsInvoking("Toll"));
  Frames(2);
  EXPECT_THAT(heard, IsEmpty());
  ASSERT_EQ(Log::Lines().size(), 2u);
  EXPECT_EQ(Log::Lines()[0].text, "Invoke: Bell has no operation Clang without arguments");
  EXPECT_EQ(Log::Lines()[0].level, LogLevel::kError);
}

}  // namespace
}  // namespace ringroad
