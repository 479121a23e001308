#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "BareGlFrame.h"
#include "LevelChoice.h"
#include "MedianOfNine.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextureLibrary.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/uidraw/UiRenderer.h"
#include "platform/window/Window.h"
#include "progress/ProgressKeys.h"
#include "support/SourceContent.h"

// Needs a display; measure as players on a software rasteriser see it:
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24 -noreset"
//   build/release/bench/bench_level_render

namespace ringroad {
namespace {

constexpr int kArenaLevel = 14;
constexpr float kPastBannerSeconds = 7;
const WindowOptions kOptions{.width = 1280, .height = 720, .resizable = false, .vsync = false};

// A level in a window as the game shows it: world, HUD and swap, past the objective banner with
// the opponents out.
struct WindowedLevel {
  static std::unique_ptr<WindowedLevel> Open(std::string& error) {
    // The progress store comes into being first, so at exit it outlives the level held in a
    // static, whose controller records the time played as it goes.
    PlayerPrefs::HasKey(kMode);
    auto opened = Window::Open(kOptions);
    if (auto* message = std::get_if<std::string>(&opened)) {
      error = *message;
      return nullptr;
    }
    auto ui = UiRenderer::Create();
    if (auto* message = std::get_if<std::string>(&ui)) {
      error = *message;
      return nullptr;
    }
    return std::unique_ptr<WindowedLevel>(
        new WindowedLevel(std::move(std::get<std::unique_ptr<Window>>(opened)),
                          std::move(std::get<std::unique_ptr<UiRenderer>>(ui))));
  }

  ~WindowedLevel() { engine.RemoveSystem(&render); }

  void Play(int mode, int levelNo) {
    if (mode == mode_ && levelNo == levelNo_) return;
    mode_ = mode;
    levelNo_ = levelNo;
    StoreLevelChoice(mode, levelNo);
    SceneManager::LoadScene(kLevelScene);
    for (float t = 0; t < kPastBannerSeconds; t += Time::kFixedDeltaTime) Frame();
    KeepTheLevelGoing();
  }

  void Frame() {
    engine.Frame(Time::kFixedDeltaTime);
    window->SwapBuffers();
    glFinish();
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<UiRenderer> ui;
  Engine engine;
  InputSystem input;
  EventSystem events;
  PhysicsWorld physics;
  GlRenderer renderer;
  RenderSystem render{renderer, [this] { return window->drawableSize(); }};

 private:
  WindowedLevel(std::unique_ptr<Window> opened, std::unique_ptr<UiRenderer> overlay)
      : window(std::move(opened)), ui(std::move(overlay)) {
    TextureLibrary::Load();
    engine.AddSystem(&input);
    engine.AddSystem(&events);
    engine.AddSystem(&physics);
    render.SetOverlay([this](int width, int height) { ui->Draw(width, height); });
    engine.AddSystem(&render);
    SourceContent().AddScenesToBuild();
  }

  int mode_ = -1;
  int levelNo_ = -1;
};

// Each benchmark runs at the three quality levels, timed on the wall clock the player sees.
void AtEachQuality(benchmark::internal::Benchmark* benchmark) {
  benchmark->DenseRange(0, 2)->ArgName("quality")->Unit(benchmark::kMillisecond)->UseRealTime();
  MedianOfNine(benchmark);
}

// The one window, showing the level asked for; its context is made current again, since the bare
// program's window takes it.
WindowedLevel* Showing(benchmark::State& state, int mode, int levelNo) {
  static std::string error;
  static std::unique_ptr<WindowedLevel> level = WindowedLevel::Open(error);
  if (!level) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  level->window->MakeCurrent();
  level->Play(mode, levelNo);
  return level.get();
}

WindowedLevel* Arena(benchmark::State& state) {
  return Showing(state, kLevelsMode, kArenaLevel);
}

// Whole frames of a level at the benchmark's quality level: game, world, HUD, swap, GPU done.
void TimeFrames(benchmark::State& state, WindowedLevel& level) {
  QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
  level.Frame();
  for (auto _ : state) level.Frame();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
}

void BM_Level14Frame(benchmark::State& state) {
  if (WindowedLevel* level = Arena(state)) TimeFrames(state, *level);
}
BENCHMARK(BM_Level14Frame)->Apply(AtEachQuality);

std::vector<std::uint8_t> ReadFrame() {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kOptions.width) * kOptions.height * 4);
  glReadPixels(0, 0, kOptions.width, kOptions.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// What the arena's world looked like at each quality, for the bare program to draw again.
struct WorldFrame {
  BareFrame description;
  std::vector<std::uint8_t> pixels;
};
std::map<int, WorldFrame>& WorldFrames() {
  static std::map<int, WorldFrame> frames;
  return frames;
}

// The arena's world alone, held still: the renderer's passes, swap, GPU done.
void BM_Level14World(benchmark::State& state) {
  WindowedLevel* level = Arena(state);
  if (!level) return;
  const int quality = static_cast<int>(state.range(0));
  QualitySettings::SetQualityLevel(quality);
  const glm::ivec2 size(kOptions.width, kOptions.height);
  level->renderer.RenderFrame(size.x, size.y);
  glFinish();
  WorldFrames()[quality] = {DescribeFrame(*BuildFrameView(size.x, size.y), size), ReadFrame()};
  for (auto _ : state) {
    level->renderer.RenderFrame(size.x, size.y);
    level->window->SwapBuffers();
    glFinish();
  }
  int particles = 0;
  for (const ParticleSystem* system : ParticleSystem::allSystems()) {
    particles += system->particleCount();
  }
  state.counters["draws"] = static_cast<double>(WorldFrames()[quality].description.opaque.size());
  state.counters["particles"] = particles;
  QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
}
BENCHMARK(BM_Level14World)->Apply(AtEachQuality);

// The arena's HUD alone, drawn over the world as it stands: the UI pass, GPU done, no swap. The
// world's quality does not touch it, so it runs once.
void BM_Level14Hud(benchmark::State& state) {
  WindowedLevel* level = Arena(state);
  if (!level) return;
  level->renderer.RenderFrame(kOptions.width, kOptions.height);
  for (auto _ : state) {
    level->ui->Draw(kOptions.width, kOptions.height);
    glFinish();
  }
}
BENCHMARK(BM_Level14Hud)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Apply(MedianOfNine);

// The same world frame from the bare program; `samePixels` is 1 when it matched the renderer's
// byte for byte. Runs after the arena's benchmarks, whose frames it draws again.
void BM_Level14WorldBareOpenGl(benchmark::State& state) {
  const int quality = static_cast<int>(state.range(0));
  const auto frame = WorldFrames().find(quality);
  if (frame == WorldFrames().end()) {
    state.SkipWithError("run BM_Level14World first");
    return;
  }
  BareProgram bare(frame->second.description);
  if (!bare.open()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  bare.Draw();
  glFinish();
  state.counters["samePixels"] = ReadFrame() == frame->second.pixels ? 1 : 0;
  for (auto _ : state) {
    bare.Draw();
    bare.Swap();
    glFinish();
  }
}
BENCHMARK(BM_Level14WorldBareOpenGl)->Apply(AtEachQuality);

// Free roam's large world with its opponents, last: the arena's figures stay those of a level
// played first, and the bare program draws the arena under the arena's own sky.
void BM_FreeRoamFrame(benchmark::State& state) {
  if (WindowedLevel* level = Showing(state, kFreeRoamMode, 0)) TimeFrames(state, *level);
}
BENCHMARK(BM_FreeRoamFrame)->Apply(AtEachQuality);

}  // namespace
}  // namespace ringroad
