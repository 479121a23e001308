/*
 * Tries small scene components one at a time: a hint that hides, a sign kept for one mode, an
 * object that removes itself, a steering switch and a player mark. The shared fixture owns the
 * engine and steps it. Saved prefs are written before the first frame, which is when the
 * components act on them, and the outcome is read from the object or the static vehicle settings.
 */
#include "course/PlayerCar.h"
#include "course/controlswitch.h"
#include "course/handdisable.h"
#include "course/objectdestory.h"
#include "course/objfalse.h"
#include "level/LevelFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

constexpr float kFrame = 1.0f / 60;

class SceneBehaviour : public ::testing::Test {
 protected:
  SceneBehaviour() {
    PlayerPrefs::Close();
    // One test counts the log lines exactly, so lines from earlier tests must not remain.
    Log::Clear();
  }
  ~SceneBehaviour() override {
    // The controller mode is static and outlives the engine. A test that ended on the steering
    // wheel would otherwise hand it to the case that expects the touch screen without a press.
    VehicleSettings::SetMobileController(MobileController::TouchScreen);
    PlayerPrefs::Close();
  }

  void Run(float seconds) {
    // Steps whole frames, so the time run can pass the request by up to about a frame; zero
    // seconds runs none.
    for (float t = 0; t < seconds; t += kFrame) engine.Frame(kFrame);
  }

  Engine engine;
};

struct HintCase {
  const char* name;
  int unlocked;
  float shownFor;  // 0: hidden at once
};

class HandHint : public SceneBehaviour, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HandHint, ShowsForItsTimeOnlyInTheFirstLevels) {
  PlayerPrefs::SetInt(ModeLevelsUnlockedKey(0), GetParam().unlocked);
  GameObject* hint = GameObject::Create("Hint");
  hint->AddComponent<handdisable>()->time = 2;
  engine.Frame(kFrame);
  // A hint that should not show is gone within the first frame, which leaves no duration to check.
  if (GetParam().shownFor == 0) {
    EXPECT_FALSE(hint->activeSelf());
    return;
  }
  // One frame has already run, so this stops a little short of the 2 s and the next run passes it.
  Run(GetParam().shownFor - 0.1f);
  EXPECT_TRUE(hint->activeSelf());
  Run(0.2f);
  EXPECT_FALSE(hint->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Unlocked, HandHint,
                         ::testing::Values(HintCase{"TwoLevelsShowTheHint", 2, 2},
                                           HintCase{"ThreeLevelsHideItAtOnce", 3, 0}),
                         CaseName());

struct ModeCase {
  const char* name;
  int mode;
  bool shown;
};

class LevelsModeOnly : public SceneBehaviour, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LevelsModeOnly, StaysOnlyInTheLevelsMode) {
  PlayerPrefs::SetInt(kMode, GetParam().mode);
  GameObject* object = GameObject::Create("Levels sign");
  object->AddComponent<objfalse>();
  engine.Frame(kFrame);
  EXPECT_EQ(object->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelsModeOnly,
                         ::testing::Values(ModeCase{"Levels", 0, true},
                                           ModeCase{"FreeRoam", 1, false},
                                           ModeCase{"StraightFromTheModePanel", 2, false}),
                         CaseName());

TEST_F(SceneBehaviour, AnObjectDestroysItselfAfterItsTime) {
  // Held as a Ref because the object is destroyed during the test and alive() is asked afterwards.
  Ref<GameObject> effect = GameObject::Create("Effect");
  effect->AddComponent<objectdestory>()->DestoryTime = 2;
  Run(1.9f);
  EXPECT_TRUE(effect.alive());
  Run(0.2f);
  EXPECT_FALSE(effect.alive());
}

struct SwitchCase {
  const char* name;
  int presses;
  MobileController mode;
  const char* picture;
  int i;
};

class SteeringSwitch : public SceneBehaviour, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SteeringSwitch, AlternatesWheelAndButtons) {
  GameObject* button = GameObject::Create("Steering mode");
  auto* image = button->AddComponent<Image>();
  // A picture that is not in the list, so the case without presses shows that starting up leaves
  // the image alone.
  image->sprite = "start";
  auto* toggle = button->AddComponent<controlswitch>();
  toggle->changeimage = {"wheel", "buttons"};
  // Deliberately not the starting value: the case without presses expects the first frame to set
  // it to 0.
  toggle->i = 1;
  engine.Frame(kFrame);
  // Each press flips the index and shows the matching picture: from 0 to 1 for the wheel, back to
  // 0 for the buttons, then 1 again on the third.
  for (int p = 0; p < GetParam().presses; ++p) toggle->Switch();
  EXPECT_EQ(VehicleSettings::mobileController(), GetParam().mode);
  EXPECT_EQ(image->sprite, GetParam().picture);
  EXPECT_EQ(toggle->i, GetParam().i);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SteeringSwitch,
    ::testing::Values(
        SwitchCase{"NoneStartsFromZero", 0, MobileController::TouchScreen, "start", 0},
        SwitchCase{"FirstIsTheWheel", 1, MobileController::SteeringWheel, "wheel", 1},
        SwitchCase{"SecondTheButtons", 2, MobileController::TouchScreen, "buttons", 0},
        SwitchCase{"ThirdTheWheelAgain", 3, MobileController::SteeringWheel, "wheel", 1}),
    CaseName());

TEST_F(SceneBehaviour, ASwitchWithoutPicturesStillSwitchesAndSaysSo) {
  GameObject* button = GameObject::Create("Steering mode");
  auto* image = button->AddComponent<Image>();
  auto* toggle = button->AddComponent<controlswitch>();
  engine.Frame(kFrame);
  // With the picture list empty, the press must still change the mode, leave the sprite as it was
  // and log a single line.
  toggle->Switch();
  EXPECT_EQ(VehicleSettings::mobileController(), MobileController::SteeringWheel);
  EXPECT_EQ(image->sprite, "");
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].text, "controlswitch on Steering mode has 0 of its 2 pictures");
}

struct MarkCase {
  const char* name;
  bool mark;
};

class PlayerMark : public SceneBehaviour, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(PlayerMark, TheVehicleControllerTakesTheMarkWhenTheObjectIsMade) {
  // The mark is written after AddComponent returns, so the component may not pass it on until
  // construction ends and the vehicle is complete.
  engine.BeginConstruction();
  GameObject* vehicle = GameObject::Create("Vehicle");
  vehicle->AddComponent<Rigidbody>();
  auto* controller = vehicle->AddComponent<VehicleController>();
  // Starts as the opposite of the mark, so the final match can only come from the mark being
  // copied over.
  controller->isPlayerCar = !GetParam().mark;
  vehicle->AddComponent<PlayerCar>()->isplayercar = GetParam().mark;
  engine.EndConstruction();
  EXPECT_EQ(controller->isPlayerCar, GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(Marks, PlayerMark,
                         ::testing::Values(MarkCase{"Player", true}, MarkCase{"Opponent", false}),
                         CaseName());

}  // namespace
}  // namespace ringroad
