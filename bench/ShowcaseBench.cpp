#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/uidraw/UiRenderer.h"
#include "platform/window/Window.h"
#include "support/SourceContent.h"

// Needs a display; on Xvfb keep the server from resetting between windows:
//   xvfb-run -a -s "-screen 0 1280x720x24 -noreset" build/release/bench/bench_showcase

namespace ringroad {
namespace {

constexpr float kFrame = 1.0f / 60;

// The showcase as the player sees it: world, UI panel, swap and the GPU done; beside it the same
// frame without the UI pass, so the UI's share shows.
void ShowcaseFrames(benchmark::State& state, bool withUi) {
  auto opened = Window::Open({.width = 1280, .height = 720, .resizable = false, .vsync = false});
  if (auto* error = std::get_if<std::string>(&opened)) {
    state.SkipWithError(error->c_str());
    return;
  }
  auto& window = std::get<std::unique_ptr<Window>>(opened);
  auto ui = UiRenderer::Create();
  if (auto* error = std::get_if<std::string>(&ui)) {
    state.SkipWithError(error->c_str());
    return;
  }
  Engine engine;
  GlRenderer renderer;
  RenderSystem system(renderer, [&] { return window->drawableSize(); });
  if (withUi) {
    auto& uiRenderer = *std::get<std::unique_ptr<UiRenderer>>(ui);
    system.SetOverlay([&uiRenderer](int w, int h) { uiRenderer.Draw(w, h); });
  }
  engine.AddSystem(&system);
  AddSourceScene("showcase");
  SceneManager::LoadScene(0);
  engine.Frame(kFrame);
  for (auto _ : state) {
    engine.Frame(kFrame);
    window->SwapBuffers();
    glFinish();
  }
  engine.RemoveSystem(&system);
}

void BM_ShowcaseFrame(benchmark::State& state) {
  ShowcaseFrames(state, true);
}
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowcaseFrameWithoutUi(benchmark::State& state) {
  ShowcaseFrames(state, false);
}
BENCHMARK(BM_ShowcaseFrameWithoutUi)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ringroad
