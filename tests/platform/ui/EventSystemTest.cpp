#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ringroad {
namespace {

RectTransform* Place(GameObject* object, glm::vec2 anchoredPosition, glm::vec2 size) {
  auto* layout = object->AddComponent<RectTransform>();
  layout->anchoredPosition = anchoredPosition;
  layout->sizeDelta = size;
  return layout;
}

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    canvas = GameObject::Create("Canvas");
    panel = GameObject::Create("Panel", canvas);
    Place(panel, {0, 0}, {400, 200});  // the centre of the canvas, 400 by 200
    image = panel->AddComponent<Image>();
  }
  void TearDown() override {
    Input::Reset();
    CanvasScaler::SetScreenSize(CanvasScaler::kReferenceResolution);
  }

  static bool OverUiAt(glm::vec2 windowPoint) {
    Input::QueueMouseMove(windowPoint);
    Input::BeginFrame();
    return EventSystem::IsPointerOverGameObject();
  }

  Engine engine;
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
  Image* image = nullptr;
};

TEST_F(EventSystemTest, ThePointerIsOverAPanelInWindowsOfEitherShape) {
  struct PointCase {
    glm::vec2 screen;
    glm::vec2 point;
    bool over;
  };
  // At 1920x720 the canvas widens to about 1568x588 reference pixels and scales by 1.2247, so
  // the panel spans window x 715..1205 and y 237..483.
  const PointCase cases[] = {
      {{1280, 720}, {640, 360}, true},  {{1280, 720}, {700, 300}, true},
      {{1280, 720}, {439, 360}, false}, {{1280, 720}, {640, 461}, false},
      {{1920, 720}, {960, 360}, true},  {{1920, 720}, {700, 300}, false},
      {{1920, 720}, {1200, 480}, true}, {{1920, 720}, {960, 230}, false},
  };
  for (const PointCase& c : cases) {
    CanvasScaler::SetScreenSize(c.screen);
    EXPECT_EQ(OverUiAt(c.point), c.over)
        << c.screen.x << "x" << c.screen.y << " at " << c.point.x << "," << c.point.y;
  }
}

TEST_F(EventSystemTest, OnlyActiveRaycastTargetsTakeThePointer) {
  EXPECT_TRUE(OverUiAt({640, 360}));
  image->raycastTarget = false;
  EXPECT_FALSE(OverUiAt({640, 360}));
  image->raycastTarget = true;
  canvas->SetActive(false);
  EXPECT_FALSE(OverUiAt({640, 360}));
  canvas->SetActive(true);
  image->SetEnabled(false);
  EXPECT_FALSE(OverUiAt({640, 360}));
}

TEST_F(EventSystemTest, AnyTouchOverThePanelCounts) {
  Input::QueueMouseMove({10, 10});
  Input::QueueTouch(4, TouchPhase::Began, {20, 700});
  Input::QueueTouch(7, TouchPhase::Began, {650, 350});
  Input::BeginFrame();
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  Input::QueueTouch(7, TouchPhase::Moved, {1000, 350});
  Input::BeginFrame();
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventSystemTest, APressReachesTheTopmostButtonThroughItsLabel) {
  GameObject* play = GameObject::Create("PlayButton", panel);
  Place(play, {-100, 0}, {160, 80});
  auto* playButton = play->AddComponent<Button>();
  GameObject* label = GameObject::Create("Label", play);
  label->AddComponent<Image>();  // fills the button
  GameObject* shop = GameObject::Create("ShopButton", panel);
  Place(shop, {-40, 0}, {160, 80});  // overlaps the right part of the play button
  auto* shopButton = shop->AddComponent<Button>();

  EXPECT_EQ(EventSystem::FindButtonAt({500, 360}), playButton);
  EXPECT_EQ(EventSystem::FindButtonAt({570, 360}), shopButton) << "drawn later, so on top";
  EXPECT_EQ(EventSystem::FindButtonAt({750, 360}), nullptr) << "the panel itself";
  EXPECT_EQ(EventSystem::FindButtonAt({100, 100}), nullptr) << "nothing there";

  shopButton->interactable = false;
  EXPECT_EQ(EventSystem::FindButtonAt({570, 360}), shopButton) << "still takes the press";

  GameObject* popup = GameObject::Create("Popup", canvas);  // fills the canvas, drawn last
  popup->AddComponent<Image>();
  EXPECT_EQ(EventSystem::FindButtonAt({500, 360}), nullptr);
  popup->SetActive(false);
  EXPECT_EQ(EventSystem::FindButtonAt({500, 360}), playButton);
}

}  // namespace
}  // namespace ringroad
