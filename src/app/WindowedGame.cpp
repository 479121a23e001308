#include "app/WindowedGame.h"

#include <iostream>
#include <optional>

#include "app/ConsoleOverlay.h"
#include "app/FramePacer.h"
#include "app/ScriptRunner.h"
#include "platform/ads_sdk/FullScreenAdScreen.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshots.h"
#include "platform/render/TextureLibrary.h"
#include "platform/uidraw/UiRenderer.h"
#include "platform/window/Window.h"

namespace ringroad {
namespace {

constexpr int kUsageError = 2;
// Without vsync and without a wish of the game's, frames are held to this rate.
constexpr int kDefaultFrameCap = 60;

int TargetFrameRate() {
  const int wish = Application::targetFrameRate;
  return wish > 0 ? wish : kDefaultFrameCap;
}

// The window's own keys, read after each frame: F11 for full screen, ` for the console.
void HandleWindowKeys(Window& window, ConsoleOverlay& overlay, Console& console,
                      const WindowEvents& events) {
  if (Input::GetKeyDown(KeyCode::F11)) window.ToggleFullscreen();
  if (Input::GetKeyDown(KeyCode::BackQuote) && !overlay.visible()) {
    overlay.Toggle();
    window.SetKeyboardCaptured(true);
    return;
  }
  if (!overlay.visible()) return;
  overlay.OnText(events.text);
  for (KeyCode key : events.keysDown) {
    if (key == KeyCode::BackQuote) {
      overlay.Toggle();
    } else {
      overlay.OnKey(key, console);
    }
  }
  window.SetKeyboardCaptured(overlay.visible());
}

// Waits out a lost focus as a phone app waits in the background: no frames, no sound.
bool WaitForFocus(Window& window, Engine& engine, Mixer* mixer) {
  engine.SendApplicationPause(true);
  if (mixer) mixer->SetPaused(true);
  for (;;) {
    WindowEvents events;
    window.WaitEvents(events, 100);
    if (events.quitRequested) return false;
    if (events.focusGained) break;
  }
  if (mixer) mixer->SetPaused(false);
  engine.SendApplicationPause(false);
  return true;
}

// Behind a full-screen ad the window belongs to the ad: a tap on its control or Escape closes it.
void PassInputToAd(const WindowEvents& events) {
  for (glm::vec2 tap : Input::TakeTapsWhileAway()) FullScreenAdScreen::PressAt(tap);
  for (KeyCode key : events.keysDown) {
    if (key == KeyCode::Escape) FullScreenAdScreen::Close();
  }
}

}  // namespace

int RunWindowed(const CommandLine& options, GameSession& session) {
  WindowOptions windowOptions;
  windowOptions.width = options.windowWidth;
  windowOptions.height = options.windowHeight;
  windowOptions.vsync = options.vsync;
  auto opened = Window::Open(windowOptions);
  if (auto* error = std::get_if<std::string>(&opened)) {
    std::cerr << "ringroad: " << *error << '\n';
    return kUsageError;
  }
  Window& window = *std::get<std::unique_ptr<Window>>(opened);
  const glm::ivec2 pixels = window.drawableSize();
  Log::Info("window: " + std::to_string(pixels.x) + "x" + std::to_string(pixels.y) + " pixels, " +
            (window.vsyncActive() ? "paced by vsync" : "paced by the game"));
  const double painting = TextureLibrary::Load();
  Log::Info("textures: " + std::to_string(TextureLibrary::Names().size()) + " painted in " +
            std::to_string(static_cast<int>(painting * 1000 + 0.5)) + " ms");
  auto ui = UiRenderer::Create();
  if (auto* error = std::get_if<std::string>(&ui)) {
    std::cerr << "ringroad: " << *error << '\n';
    return kUsageError;
  }
  UiRenderer& uiRenderer = *std::get<std::unique_ptr<UiRenderer>>(ui);
  if (options.screenshotDir) Screenshots::SetFolder(*options.screenshotDir);

  Engine& engine = session.engine();
  GlRenderer renderer;
  RenderSystem render(renderer, [&window] { return window.drawableSize(); });
  render.SetOverlay([&uiRenderer](int width, int height) { uiRenderer.Draw(width, height); });
  engine.AddSystem(&render);
  ClipLibrary::Load();
  std::unique_ptr<Mixer> mixer = Mixer::Open();
  if (mixer) engine.AddSystem(mixer.get());
  // A full-screen ad silences the game as leaving it would.
  session.OnBackground([&mixer](bool away) {
    if (mixer) mixer->SetPaused(away);
  });

  ConsoleOverlay overlay;
  ConsoleHost host;
  host.frameSeconds = options.frameSeconds;
  host.screenshot = [](const std::string& name) { return Screenshots::Capture(name); };
  host.print = [&overlay](std::string_view text) {
    std::cout << text << '\n';
    overlay.Print(text);
  };
  Console console(host);
  // A script drives the window at a fixed frame duration, so its frames are reproducible.
  std::optional<ScriptRunner> script;
  if (options.execFile) script.emplace(*options.execFile, std::cerr);
  int scriptFrames = 0;
  int exitStatus = 0;

  FramePacer pacer;
  for (;;) {
    WindowEvents events;
    window.PumpEvents(events);
    if (events.quitRequested || Application::quitRequested()) break;
    // Behind a full-screen ad the game is in the background already; the ad runs on its clock.
    if (events.focusLost && !script && !session.inBackground() &&
        !WaitForFocus(window, engine, mixer.get())) {
      break;
    }
    if (script && scriptFrames == 0) {
      const ScriptRunner::Step step = script->Next(console);
      if (step.finished) {
        exitStatus = step.exitStatus;
        break;
      }
      scriptFrames = step.frames;
    }
    const float seconds = script ? options.frameSeconds : pacer.NextFrameSeconds();
    if (session.inBackground()) PassInputToAd(events);
    session.Frame(seconds);
    // The game draws nothing while it is away; the ad is drawn over its last frame.
    if (session.inBackground()) render.Render();
    // A script's frames keep the world at the quality level's floor, so they are reproducible.
    if (!script) {
      renderer.FinishFrame();
      renderer.ObserveFrame(pacer.SecondsIntoFrame(), 1.0f / TargetFrameRate());
    }
    window.SwapBuffers();
    if (scriptFrames > 0) --scriptFrames;
    HandleWindowKeys(window, overlay, console, events);
    if (!window.vsyncActive() && !script) pacer.Wait(TargetFrameRate());
  }
  session.OnBackground({});
  if (mixer) engine.RemoveSystem(mixer.get());
  engine.RemoveSystem(&render);
  return exitStatus;
}

}  // namespace ringroad
