/*
 * Checks how pointer positions find UI and how presses become button states and clicks.
 * EventSystemTest asks the lookup functions directly, feeding queued input through
 * Input::BeginFrame where a pointer is needed; PointerTest adds the input and event systems to an
 * engine and lets whole frames carry queued mouse and touch events to the buttons. Positions are
 * window points with y growing upwards. Input and the screen size are static, so the fixtures put
 * back what they change.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ringroad {
namespace {

// Anchors and pivot keep their defaults, so the position is the offset of the object's centre from
// its parent's centre.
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
    // The screen size outlives the test, and later ones reckon with the reference 1280x720.
    CanvasScaler::SetScreenSize(CanvasScaler::kReferenceResolution);
  }

  static bool OverUiAt(glm::vec2 windowPoint) {
    Input::QueueMouseMove(windowPoint);
    // A queued move counts only once a frame of input begins, so asking before this would use the
    // old position.
    Input::BeginFrame();
    return EventSystem::IsPointerOverGameObject();
  }

  Engine engine;
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
  Image* image = nullptr;
};

// At 1280x720 the panel spans x 440..840 and y 260..460, so 439 and 461 miss it by one pixel. The
// point 700,300 is inside there but outside at 1920x720, which shows that the answer follows the
// current screen size.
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

TEST_F(EventSystemTest, AHigherSortingOrderIsOnTopWhateverWasMadeFirst) {
  GameObject* popup = GameObject::Create("Popup");
  // The sheet covers exactly the panel's area, so only the drawing order decides which one is hit.
  Place(GameObject::Create("Sheet", popup), {0, 0}, {400, 200})->gameObject().AddComponent<Image>();
  EXPECT_EQ(EventSystem::RaycastAt({640, 360})->name(), "Sheet") << "made later, drawn later";
  // The popup's root has no Canvas and sorts as if its order were 0, so 10 lifts the older root
  // above it.
  canvas->AddComponent<Canvas>()->sortingOrder = 10;
  EXPECT_EQ(EventSystem::RaycastAt({640, 360})->name(), "Panel");
  EXPECT_EQ(UiRootsBottomToTop().back(), canvas);
}

// Three separate switches take the image out of the lookup: its raycastTarget flag, its object
// tree being inactive, and the component being disabled. Each is undone before the next is tried.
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

// The mouse and touch 4 stay off the panel throughout, so the answer rests on touch 7 alone.
// Moving it to x 1000, past the panel's edge at 840, turns the answer to false.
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

// The panel's centre is at 640,360, so the play button spans x 460..620 and the shop button
// 520..680, both y 320..400. Thus 500 lies on play alone, 570 on both, and 750 on the panel only.
// The label has no RectTransform and takes the button's area; a hit on it leads up to the button
// that holds it.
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

  // A button that cannot be used still covers what lies beneath, so the press does not fall
  // through to play.
  shopButton->interactable = false;
  EXPECT_EQ(EventSystem::FindButtonAt({570, 360}), shopButton) << "still takes the press";

  GameObject* popup = GameObject::Create("Popup", canvas);  // fills the canvas, drawn last
  popup->AddComponent<Image>();
  // The popup's image is hit first and no button holds it, so the search ends there instead of
  // going on to the play button below.
  EXPECT_EQ(EventSystem::FindButtonAt({500, 360}), nullptr);
  popup->SetActive(false);
  EXPECT_EQ(EventSystem::FindButtonAt({500, 360}), playButton);
}

// The one target of both buttons in PointerTest, so clicks is their sum and a click on the wrong
// button shows too.
class Counter : public Component {
  RINGROAD_CLASS(Counter)

  int clicks = 0;
  void Count() { ++clicks; }

  static void Reflect(ClassBuilder<Counter>& reg) { reg.Method("Count", &Counter::Count); }
};

// Buttons driven by the pointer through the engine's input step, as the game runs them.
class PointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    engine.AddSystem(&input);
    engine.AddSystem(&events);
    // Made before the buttons, because MakeButton binds their clicks to it.
    counter = GameObject::Create("Counter")->AddComponent<Counter>();
    GameObject* canvas = GameObject::Create("Canvas");
    play = MakeButton(canvas, "Play", {-100, 0});  // window 440..640 x 320..400
    shop = MakeButton(canvas, "Shop", {300, 0});   // window 840..1040
  }
  void TearDown() override { Input::Reset(); }

  Button* MakeButton(GameObject* parent, std::string name, glm::vec2 position) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    Place(object, position, {200, 80});
    auto* button = object->AddComponent<Button>();
    button->onClick.AddCall(counter, "Count");
    return button;
  }
  void Frame() { engine.Frame(1.0f / 60); }

  Engine engine;
  InputSystem input;
  EventSystem events;
  Counter* counter = nullptr;
  Button* play = nullptr;
  Button* shop = nullptr;
};

TEST_F(PointerTest, APressReleasedOverTheButtonItBeganOnClicksIt) {
  struct PressCase {
    const char* what;
    std::vector<glm::vec2> path;  // pressed at the first point, released at the last
    int clicks;
  };
  const PressCase cases[] = {
      {"press and release on the button", {{600, 360}, {610, 370}}, 1},
      {"slide off and back before letting go", {{600, 360}, {200, 360}, {500, 390}}, 1},
      {"released beside it", {{600, 360}, {600, 450}}, 0},
      {"pressed beside it", {{600, 450}, {600, 360}}, 0},
      {"slid onto another button", {{600, 360}, {1000, 360}}, 0},
  };
  for (const PressCase& c : cases) {
    // The cases share one fixture, so the count starts again for each.
    counter->clicks = 0;
    Input::QueueMouseButton(true, c.path.front());
    Frame();
    // Visits only the points between the press and the release; a path of two points skips the
    // loop. Writing i + 1 on the left avoids subtracting from an unsigned size.
    for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
      Input::QueueMouseMove(c.path[i]);
      Frame();
    }
    Input::QueueMouseButton(false, c.path.back());
    Frame();
    // The extra frame would expose a click that came late or was repeated.
    Frame();
    EXPECT_EQ(counter->clicks, c.clicks) << c.what;
  }
}

// Touches 3 and 5 hold different buttons at the same time, so the press has to be remembered for
// each finger rather than once for all.
TEST_F(PointerTest, FingersClickButtonsEachOnTheirOwn) {
  Input::QueueTouch(3, TouchPhase::Began, {600, 360});
  Input::QueueTouch(5, TouchPhase::Began, {1000, 360});
  Frame();
  EXPECT_EQ(play->currentState(), SelectionState::Pressed);
  EXPECT_EQ(shop->currentState(), SelectionState::Pressed);
  Input::QueueTouch(3, TouchPhase::Ended, {605, 360});
  Input::QueueTouch(5, TouchPhase::Canceled, {1000, 360});
  Frame();
  EXPECT_EQ(counter->clicks, 1) << "a cancelled touch clicks nothing";
  // A lifted finger leaves no pointer behind, so the button returns to Normal, where a mouse still
  // resting on it would keep it Highlighted.
  EXPECT_EQ(play->currentState(), SelectionState::Normal);

  play->interactable = false;
  Input::QueueTouch(3, TouchPhase::Began, {600, 360});
  Frame();
  Input::QueueTouch(3, TouchPhase::Ended, {600, 360});
  Frame();
  EXPECT_EQ(counter->clicks, 1) << "not interactable";
}

// The steps form one continuous gesture, so their order matters: each starts from the state the
// previous one left. While the mouse is held, the press belongs to the button it began on: dragged
// to x 1000, it only highlights Shop, and back on Play it shows Pressed again.
TEST_F(PointerTest, TheStateFollowsTheMouse) {
  struct Step {
    const char* what;
    bool buttonDown;
    glm::vec2 mouse;
    SelectionState play;
    SelectionState shop;
  };
  using S = SelectionState;
  const Step steps[] = {
      {"away", false, {100, 100}, S::Normal, S::Normal},
      {"hover", false, {600, 360}, S::Highlighted, S::Normal},
      {"press", true, {600, 360}, S::Pressed, S::Normal},
      {"drag off", true, {1000, 360}, S::Normal, S::Highlighted},
      {"drag back", true, {500, 360}, S::Pressed, S::Normal},
      {"release", false, {500, 360}, S::Highlighted, S::Normal},
      {"leave", false, {640, 600}, S::Normal, S::Normal},
  };
  for (const Step& step : steps) {
    Input::QueueMouseMove(step.mouse);
    // The button's state is queued even when it has not changed; a repeated "down" over Shop does
    // not start a new press there.
    Input::QueueMouseButton(step.buttonDown, step.mouse);
    Frame();
    EXPECT_EQ(play->currentState(), step.play) << step.what;
    EXPECT_EQ(shop->currentState(), step.shop) << step.what;
  }
  // Only the release at 500,360 clicks; the drag over Shop adds nothing.
  EXPECT_EQ(counter->clicks, 1);

  Input::QueueMouseMove({600, 360});
  Frame();
  EXPECT_EQ(play->tintColor(), play->colors.highlightedColor);
  play->interactable = false;
  // No frame runs between the change and this check: the state and the tint answer to interactable
  // at once.
  EXPECT_EQ(play->currentState(), SelectionState::Disabled);
  EXPECT_EQ(play->tintColor(), play->colors.disabledColor);
  play->gameObject().SetActive(false);
  // Unlike the disabled state, the pointer's leaving is checked after a frame.
  Frame();
  EXPECT_FALSE(play->isPointerInside()) << "a hidden button is not under the pointer";
}

// The mouse is queued once and then lies still, so the later frames bring no new motion. The
// highlight must last through them, and the press through the second frame after it.
TEST_F(PointerTest, AMouseRestingOverAButtonStillHighlightsPressesAndClicksIt) {
  Input::QueueMouseMove({600, 360});
  for (int i = 0; i < 3; ++i) {
    Frame();
    EXPECT_EQ(play->currentState(), SelectionState::Highlighted) << "frame " << i;
  }
  Input::QueueMouseButton(true, {600, 360});
  Frame();
  Frame();
  EXPECT_EQ(play->currentState(), SelectionState::Pressed);
  Input::QueueMouseButton(false, {600, 360});
  Frame();
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(play->currentState(), SelectionState::Highlighted);
}

TEST_F(PointerTest, AButtonThatAppearsOrGoesUnderARestingMouseIsSeen) {
  // This point is below Play, which starts at y 320, and is the centre of the button made next.
  Input::QueueMouseMove({640, 160});
  Frame();
  // SetUp keeps no pointer to the canvas, so it is reached through a button's parent.
  GameObject* canvas = &play->transform().parent()->gameObject();
  Button* later = MakeButton(canvas, "Later", {0, -200});  // window 540..740 x 120..200
  // No input is queued here, so the button can only be noticed if the resting mouse is looked up
  // again.
  Frame();
  EXPECT_EQ(later->currentState(), SelectionState::Highlighted);
  later->SetEnabled(false);
  Frame();
  EXPECT_FALSE(later->isPointerInside());
}

// Roots come sorted by their Canvas order, with ties left in the order the roots were made. The
// test changes one thing at a time and asks again, so a list kept from an earlier call would give
// a stale answer.
TEST_F(EventSystemTest, UiRootsAreTheRootsHoldingUiKeptInOrderAsTheyChange) {
  GameObject* sign = GameObject::Create("Sign");
  GameObject* world = GameObject::Create("World");
  GameObject::Create("Car", world);
  using Roots = std::vector<GameObject*>;
  EXPECT_EQ(UiRootsBottomToTop(), Roots{canvas}) << "objects without UI are left out";

  GameObject* popup = GameObject::Create("Popup");
  Place(GameObject::Create("Sheet", popup), {0, 0}, {10, 10});
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(UiRootsBottomToTop(), (Roots{canvas, popup}));
  Canvas* order = canvas->AddComponent<Canvas>();
  order->sortingOrder = 5;
  EXPECT_EQ(UiRootsBottomToTop(), (Roots{popup, canvas}));
  order->sortingOrder = -1;
  EXPECT_EQ(UiRootsBottomToTop(), (Roots{canvas, popup})) << "a changed order sorts again";
  // Popup stops being a root and its sheet now lies under World, so World takes its place, above
  // the canvas with its order of -1.
  popup->transform().SetParent(&world->transform());
  EXPECT_EQ(UiRootsBottomToTop(), (Roots{canvas, world})) << "the world holds UI now";
  Object::Destroy(canvas);
  engine.Frame(1.0f / 60);
  EXPECT_EQ(UiRootsBottomToTop(), Roots{world});
  // Sign is older than World although its UI came later, hence it goes first. The component sits
  // on the root itself, which counts as holding UI.
  sign->AddComponent<RectTransform>();
  EXPECT_EQ(UiRootsBottomToTop(), (Roots{sign, world})) << "as the roots were made, not their UI";
}

}  // namespace
}  // namespace ringroad
