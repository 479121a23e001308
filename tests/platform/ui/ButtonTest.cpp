/*
 * Checks what a click on a button does to the operations bound to it by name. The fixture makes a
 * Shop, whose reflected methods are the targets, and a Button; tests bind with AddCall, click,
 * then read the shop's fields and the log. A click runs its bindings in order, and one that cannot
 * run does not stop those after it.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ringroad {
namespace {

class Shop : public Component {
  RINGROAD_CLASS(Shop)

  int coins = 0;
  float speed = 0;
  int opened = 0;

  void AddCoins(int amount) { coins += amount; }
  void SetSpeed(float value) { speed = value; }
  void Open() { ++opened; }
  // The reference tests false once its object is destroyed, which is how a dead argument becomes
  // "nobody".
  void Deliver(Ref<GameObject> to) { deliveredTo = to ? to->name() : "nobody"; }
  std::string deliveredTo;

  static void Reflect(ClassBuilder<Shop>& reg) {
    reg.Method("Deliver", &Shop::Deliver);
    reg.Method("AddCoins", &Shop::AddCoins);
    reg.Method("SetSpeed", &Shop::SetSpeed);
    reg.Method("Open", &Shop::Open);
  }
};

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is shared between tests, and these count its lines exactly.
    Log::Clear();
    shop = GameObject::Create("Shop")->AddComponent<Shop>();
    button = GameObject::Create("BuyButton")->AddComponent<Button>();
  }

  Engine engine;
  Shop* shop = nullptr;
  Button* button = nullptr;
};

TEST_F(ButtonTest, AClickCallsTheBoundOperationsWithTheirArguments) {
  button->onClick.AddCall(shop, "AddCoins", {Value(500)});
  button->onClick.AddCall(shop, "SetSpeed", {Value(3)});  // a whole number where a decimal goes
  button->onClick.AddCall(shop, "Open");
  int heard = 0;
  // Reads coins at the moment it is called, so running before AddCoins would leave heard at 0
  // instead of 500.
  button->onClick.AddListener([&] { heard += shop->coins; });

  button->Click();
  EXPECT_EQ(shop->coins, 500);
  EXPECT_EQ(shop->speed, 3.0f);
  EXPECT_EQ(shop->opened, 1);
  EXPECT_EQ(heard, 500) << "listeners run after the bound operations";
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ButtonTest, OnlyAnInteractableActiveButtonRunsItsClick) {
  button->onClick.AddCall(shop, "Open");
  const ClassInfo& info = button->classInfo();
  const MethodInfo* click = info.FindMethod("Click");
  ASSERT_NE(click, nullptr);

  ASSERT_TRUE(info.FindField("interactable")->set(button, false));
  // Calling by name reaches the same Click, so the refusal has to hold on this path as well as on
  // a direct call.
  CallOperation(info, *click, button, {});
  EXPECT_EQ(shop->opened, 0) << "not interactable";

  // The previous obstacle is lifted before the next is set, so a single condition blocks the click
  // at a time.
  button->interactable = true;
  button->gameObject().SetActive(false);
  button->Click();
  EXPECT_EQ(shop->opened, 0) << "inactive";

  button->gameObject().SetActive(true);
  button->SetEnabled(false);
  button->Click();
  EXPECT_EQ(shop->opened, 0) << "disabled";

  button->SetEnabled(true);
  CallOperation(info, *click, button, {});
  EXPECT_EQ(shop->opened, 1);
}

TEST_F(ButtonTest, AnUnfitBindingLogsAnErrorAndTheOthersStillRun) {
  button->onClick.AddCall(shop, "Fly");
  button->onClick.AddCall(shop, "AddCoins");
  // 2.5 has a fraction and does not fit an int, whereas the whole 3 given to SetSpeed above is
  // accepted as a float.
  button->onClick.AddCall(shop, "AddCoins", {Value(2.5f)});
  button->onClick.AddCall(shop, "Open");
  button->Click();

  // An assertion that stops the test, since the lines below index the log.
  ASSERT_EQ(Log::Lines().size(), 3u);
  EXPECT_EQ(Log::Lines()[0].level, LogLevel::kError);
  EXPECT_EQ(Log::Lines()[0].text, "Button: Shop has no operation Fly");
  EXPECT_EQ(Log::Lines()[1].text, "Button: Shop.AddCoins takes 1 arguments, not 0");
  EXPECT_EQ(Log::Lines()[2].text, "Button: argument 1 of Shop.AddCoins must be int, not 2.5");
  EXPECT_EQ(shop->coins, 0);
  EXPECT_EQ(shop->opened, 1);
}

TEST_F(ButtonTest, ADestroyedTargetIsSkippedSilently) {
  button->onClick.AddCall(shop, "Open");
  Object::Destroy(&shop->gameObject());
  // The frame lets the destruction take effect before the click. From here on shop must not be
  // read, so only the log is checked.
  engine.Frame(1.0f / 60);
  button->Click();
  EXPECT_TRUE(Log::Lines().empty());
}

// The binding itself outlives its argument: Deliver is still called the second time, with an empty
// reference.
TEST_F(ButtonTest, AnObjectArgumentDestroyedAfterBindingArrivesAsNoObject) {
  GameObject* garage = GameObject::Create("Garage");
  button->onClick.AddCall(shop, "Deliver", {Value(garage)});
  button->Click();
  EXPECT_EQ(shop->deliveredTo, "Garage");
  Object::Destroy(garage);
  engine.Frame(1.0f / 60);
  button->Click();
  EXPECT_EQ(shop->deliveredTo, "nobody");
}

}  // namespace
}  // namespace ringroad
