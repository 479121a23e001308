/*
 * Runs the showcase scene in a real window and checks it from the outside, by reading back pixels
 * and by sending mouse events through SDL's queue. SetUp opens the window first, then creates the
 * UI pass and the renderer, and joins them in a RenderSystem whose overlay draws the UI. All
 * stepping goes through Frames, which pumps window events, runs one engine frame and swaps
 * buffers, so a pushed click takes the same route as a real one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshots.h"
#include "platform/ui/EventSystem.h"
#include "platform/uidraw/UiRenderer.h"
#include "samples/ShowcaseBehaviours.h"
#include "support/SourceContent.h"
#include "support/TestWindow.h"

namespace ringroad {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The showcase in a real window, drawn by the real renderer and UI pass, clicked through SDL.
class ShowcaseWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = OpenTestWindow({.width = kWidth, .height = kHeight, .resizable = false});
    // The result holds either an error text or the window. GTEST_FAIL returns from SetUp, and
    // gtest then skips the test body.
    if (auto* error = std::get_if<std::string>(&opened)) GTEST_FAIL() << *error;
    window = std::move(std::get<std::unique_ptr<Window>>(opened));
    auto ui = UiRenderer::Create();
    if (auto* error = std::get_if<std::string>(&ui)) GTEST_FAIL() << *error;
    uiRenderer = std::move(std::get<std::unique_ptr<UiRenderer>>(ui));
    renderer = std::make_unique<GlRenderer>();
    render = std::make_unique<RenderSystem>(*renderer, [this] { return window->drawableSize(); });
    render->SetOverlay([this](int w, int h) { uiRenderer->Draw(w, h); });
    engine.AddSystem(&input);
    engine.AddSystem(&events);
    engine.AddSystem(render.get());
    AddSourceScene("showcase");
    SceneManager::LoadScene(0);
    Frames(3);
  }

  void TearDown() override {
    // Members are destroyed in reverse order, so render goes before engine; the engine has to let
    // go of it while it still exists.
    engine.RemoveSystem(render.get());
    Input::Reset();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      WindowEvents happened;
      window->PumpEvents(happened);
      engine.Frame(1.0f / 60);
      window->SwapBuffers();
    }
  }

  // A left click at a point given from the window's top-left corner, as SDL reports the mouse.
  void Click(int x, int y) {
    // Each event gets a frame of its own: the pointer arrives first, then the press and the
    // release are seen in separate frames.
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      // SDL_Event is a union, so only the part that matches the type is filled in.
      if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
      } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
      }
      SDL_PushEvent(&event);
      Frames(1);
    }
    Frames(1);
  }

  Engine engine;
  InputSystem input;
  EventSystem events;
  // Declared ahead of the renderers and so destroyed after them, which keeps the window there
  // while they clean up.
  std::unique_ptr<Window> window;
  std::unique_ptr<UiRenderer> uiRenderer;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<RenderSystem> render;
};

// Mean of the three colour bytes, 0 to 255.
int Brightness(const Pixels& image, int x, int yFromTop) {
  const std::uint8_t* p = image.At(x, yFromTop);
  return (p[0] + p[1] + p[2]) / 3;
}

TEST_F(ShowcaseWindowTest, DrawsTheWorldAndThePanelWhereTheLayoutPutsIt) {
  const Pixels image = Screenshots::ReadPixels();
  ASSERT_EQ(image.width, kWidth);
  int lit = 0;
  for (int y = 0; y < image.height; y += 8) {
    for (int x = 0; x < image.width; x += 8) lit += Brightness(image, x, y) > 30;
  }
  // Sampling every eighth pixel gives 160 by 90, or 14400 points, of which more than 12960 must be
  // lit.
  EXPECT_GT(lit, (kWidth / 8) * (kHeight / 8) * 9 / 10) << "the frame is not black";

  // The panel spans 20..360 by 20..240 from the top-left; its corner is its dark background.
  const std::uint8_t* panel = image.At(26, 234);
  // Six pixels in from the panel's left and bottom edges, where no more than a dark, bluish
  // background is expected.
  EXPECT_LT(panel[0], 60);
  EXPECT_GT(panel[2], panel[0]);
  const std::uint8_t* outside = image.At(370, 234);
  EXPECT_GT(outside[0] + outside[1] + outside[2], 3 * 90) << "right of the panel is the sky";

  // The title's white letters, inside its rect at the panel's top.
  int letters = 0;
  // The area holds 300 by 36 pixels, 10800 in all; more than 150 bright ones are enough to show
  // that text was drawn.
  for (int y = 30; y < 66; ++y) {
    for (int x = 40; x < 340; ++x) letters += Brightness(image, x, y) > 200;
  }
  EXPECT_GT(letters, 150);
}

TEST_F(ShowcaseWindowTest, AClickOnAButtonCallsItsBoundOperation) {
  auto* controller = FindObjectOfType<ShowcaseController>();
  ASSERT_NE(controller, nullptr);
  // The lamp button's centre: 80 from the left, 202 from the top.
  Click(80, 202);
  EXPECT_EQ(controller->clicks, 1);
  EXPECT_EQ(controller->status->text, "Lamp off");
  Click(700, 600);
  EXPECT_EQ(controller->clicks, 1) << "a click on the world presses no button";
}

}  // namespace
}  // namespace ringroad
