/*
 * Opens real windows with an OpenGL context and checks their size, fullscreen and vsync state,
 * then checks the messages given when no window can be had. Window::Open returns a variant holding
 * either the window or an error text. Tests that need a window go through OpenOrFail; those that
 * expect a refusal call Window::Open directly and read the text. The refusals are brought about
 * through environment variables, which ScopedEnvironment puts back so that later tests in the
 * process are not affected.
 */
#include "platform/window/Window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <link.h>

#include <cstring>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestWindow.h"

namespace ringroad {
namespace {

using ::testing::HasSubstr;

// Sets or clears environment variables for one test and puts them back after it.
class ScopedEnvironment {
 public:
  // A null value removes the variable. The old value has to be remembered before the change, or
  // there would be nothing to restore.
  void Set(const char* name, const char* value) {
    Remember(name);
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // Being a destructor, this also runs when a failed ASSERT leaves the test early.
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
  }

 private:
  void Remember(const char* name) {
    const char* old = std::getenv(name);
    // The text is copied because a later setenv or unsetenv may invalidate getenv's pointer.
    // nullopt marks a variable that was not set, which is restored by unsetting it and not by
    // setting it to an empty string.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Reports the error text as a failure and returns null, since ASSERT macros only work in functions
// returning void. Callers must stop on null with ASSERT_TRUE before using the window.
std::unique_ptr<Window> OpenOrFail(const WindowOptions& options) {
  auto opened = OpenTestWindow(options);
  if (auto* error = std::get_if<std::string>(&opened)) {
    ADD_FAILURE() << *error;
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<Window>>(opened));
}

TEST(WindowTest, OpensWithAContextAndTheAskedSize) {
  auto window = OpenOrFail({.width = 320, .height = 200});
  ASSERT_TRUE(window);
  EXPECT_EQ(window->drawableSize(), glm::ivec2(320, 200));
  WindowEvents events;
  window->PumpEvents(events);
  EXPECT_FALSE(events.quitRequested);
  window->SwapBuffers();
}

// A width of 0 is asked for, yet the drawable must keep at least one pixel each way.
TEST(WindowTest, ATinyWindowStillHasPixels) {
  auto window = OpenOrFail({.width = 0, .height = 1});
  ASSERT_TRUE(window);
  EXPECT_GE(window->drawableSize().x, 1);
  EXPECT_GE(window->drawableSize().y, 1);
}

TEST(WindowTest, TogglesDesktopFullscreen) {
  auto window = OpenOrFail({.width = 320, .height = 200});
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->fullscreen());
  window->ToggleFullscreen();
  EXPECT_TRUE(window->fullscreen());
  window->ToggleFullscreen();
  EXPECT_FALSE(window->fullscreen());
}

// Neither Xvfb nor an offscreen surface waits for a display refresh.
TEST(WindowTest, VsyncIsNotClaimedWhereTheSwapCannotWait) {
  auto window = OpenOrFail({.width = 64, .height = 64, .vsync = true});
  ASSERT_TRUE(window);
  // The options only ask for vsync; vsyncActive tells what was really obtained.
  EXPECT_FALSE(window->vsyncActive());
}

TEST(WindowTest, WithoutADisplayTheMessageNamesTheWaysOut) {
  ScopedEnvironment environment;
  environment.Set("DISPLAY", nullptr);
  environment.Set("WAYLAND_DISPLAY", nullptr);
  // SDL takes its video driver from this variable when it is set, so a value left by the test run
  // could open a window without a display.
  environment.Set("SDL_VIDEODRIVER", nullptr);
  auto opened = Window::Open({});
  ASSERT_TRUE(std::holds_alternative<std::string>(opened));
  const std::string& error = std::get<std::string>(opened);
  EXPECT_THAT(error, HasSubstr("--headless"));
  EXPECT_THAT(error, HasSubstr("xvfb-run"));
}

TEST(WindowTest, ADisplayThatDoesNotAnswerIsNoDisplay) {
  ScopedEnvironment environment;
  // Here a display is named, unlike in the test above, but the connection to it must fail. The
  // advice in the message has to be the same.
  environment.Set("DISPLAY", ":4242");
  environment.Set("WAYLAND_DISPLAY", nullptr);
  environment.Set("SDL_VIDEODRIVER", nullptr);
  auto opened = Window::Open({});
  ASSERT_TRUE(std::holds_alternative<std::string>(opened));
  EXPECT_THAT(std::get<std::string>(opened), HasSubstr("xvfb-run"));
}

// Whether a GL driver is loaded in this process already (Mesa reads its overrides only then).
bool GlDriverLoaded() {
  bool found = false;
  // Walks the shared objects loaded in this process. The callback is a C function pointer, so the
  // lambda captures nothing and reaches `found` through the void pointer.
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* loaded) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so")) {
          *static_cast<bool*>(loaded) = true;
        }
        // Zero tells dl_iterate_phdr to go on to the next object.
        return 0;
      },
      &found);
  return found;
}

// Mesa can be told to offer less, standing in for an old graphics driver; it reads that once,
// when its driver first loads.
TEST(WindowTest, TooOldAnOpenGlIsNamedWithItsVersion) {
  if (GlDriverLoaded()) GTEST_SKIP() << "the GL driver is loaded already";
  ScopedEnvironment environment;
  // 3.0 is below the 3.3 core that the window needs, and the message must give both versions.
  environment.Set("MESA_GL_VERSION_OVERRIDE", "3.0");
  std::variant<std::unique_ptr<Window>, std::string> opened;
  {
#if defined(__SANITIZE_ADDRESS__)
    // The refused window unloads the driver before it could be pinned.
    __lsan::ScopedDisabler unpinnedDriver;
#endif
    // `opened` is declared outside the block so that the result outlives the leak checker's pause,
    // which covers this call alone.
    opened = Window::Open({.width = 64, .height = 64});
  }
  ASSERT_TRUE(std::holds_alternative<std::string>(opened));
  EXPECT_THAT(std::get<std::string>(opened), HasSubstr("needs OpenGL 3.3 core"));
  EXPECT_THAT(std::get<std::string>(opened), HasSubstr("offers OpenGL 3.0"));
}

}  // namespace
}  // namespace ringroad
