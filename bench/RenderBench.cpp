#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "BareGlFrame.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameView.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/Window.h"

// Needs a display; on Xvfb keep the server from resetting between windows:
//   xvfb-run -a -s "-screen 0 1280x720x24 -noreset" build/release/bench/bench_render

namespace ringroad {
namespace {

constexpr float kFrame = 1.0f / 60;
const WindowOptions kOptions{.width = 1280, .height = 720, .resizable = false, .vsync = false};

std::unique_ptr<Window> OpenWindow(benchmark::State& state) {
  auto opened = Window::Open(kOptions);
  if (auto* error = std::get_if<std::string>(&opened)) {
    state.SkipWithError(error->c_str());
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<Window>>(opened));
}

void AddCamera() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetLocalPosition({0, 12, -30});
  camera->transform().SetLocalEulerAngles({20, 0, 0});
  camera->AddComponent<Camera>();
}

// A lit ground with a 20 x 15 grid of boxes casting shadows, as a busy course would be.
void AddBoxes() {
  auto material = std::make_shared<Material>(glm::vec4(0.8f, 0.3f, 0.2f, 1));
  auto box = BoxMesh({1.5f, 1.5f, 1.5f});
  for (int i = 0; i < 300; ++i) {
    GameObject* object = GameObject::Create("Box");
    object->transform().SetLocalPosition(
        {static_cast<float>(i % 20) * 3 - 28, 0.75f, static_cast<float>(i / 20) * 3});
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = box;
    renderer->material = material;
  }
  GameObject* ground = GameObject::Create("Ground");
  auto* renderer = ground->AddComponent<MeshRenderer>();
  renderer->mesh = PlaneMesh(200, 200);
  renderer->castShadows = false;
  renderer->material = std::make_shared<Material>(glm::vec4(0.3f, 0.6f, 0.3f, 1));
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetLocalEulerAngles({50, 30, 0});
  sun->AddComponent<Light>();
}

// The back buffer as it stands, for checking that two programs drew the same frame.
std::vector<std::uint8_t> ReadFrame() {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kOptions.width) * kOptions.height * 4);
  glReadPixels(0, 0, kOptions.width, kOptions.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// The box frame the game drew at each quality level, which the bare program must match.
std::map<int, std::vector<std::uint8_t>>& GameFrames() {
  static std::map<int, std::vector<std::uint8_t>> frames;
  return frames;
}

// One frame as the player gets it: engine frame with the render pass, swap, and the GPU done.
void BM_Frame300LitBoxes(benchmark::State& state) {
  auto window = OpenWindow(state);
  if (!window) return;
  QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
  Engine engine;
  GlRenderer renderer;
  RenderSystem system(renderer, [&] { return window->drawableSize(); });
  engine.AddSystem(&system);
  AddCamera();
  AddBoxes();
  engine.Frame(kFrame);  // meshes upload before the timing
  GameFrames()[static_cast<int>(state.range(0))] = ReadFrame();
  for (auto _ : state) {
    engine.Frame(kFrame);
    window->SwapBuffers();
    glFinish();
  }
  engine.RemoveSystem(&system);
  QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
}

BENCHMARK(BM_Frame300LitBoxes)
    ->DenseRange(0, 2)
    ->ArgName("quality")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BareFrame DescribeBoxFrame(int quality) {
  QualitySettings::SetQualityLevel(quality);
  Engine engine;
  AddCamera();
  AddBoxes();
  const BareFrame frame = DescribeFrame(*BuildFrameView(kOptions.width, kOptions.height),
                                        {kOptions.width, kOptions.height});
  QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
  return frame;
}

// The same 300-box frame from the bare program; `samePixels` is 1 when it matched the game's
// frame byte for byte (run BM_Frame300LitBoxes first for the check).
void BM_Frame300LitBoxesBareOpenGl(benchmark::State& state) {
  const int quality = static_cast<int>(state.range(0));
  const BareFrame frame = DescribeBoxFrame(quality);
  BareProgram bare(frame);
  if (!bare.open()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  bare.Draw();
  glFinish();
  if (const auto game = GameFrames().find(quality); game != GameFrames().end()) {
    state.counters["samePixels"] = ReadFrame() == game->second ? 1 : 0;
  }
  for (auto _ : state) {
    bare.Draw();
    bare.Swap();
    glFinish();
  }
}
BENCHMARK(BM_Frame300LitBoxesBareOpenGl)
    ->DenseRange(0, 2)
    ->ArgName("quality")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Window, context, shaders and the first frame of the box scene on screen.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto window = OpenWindow(state);
    if (!window) return;
    Engine engine;
    GlRenderer renderer;
    RenderSystem system(renderer, [&] { return window->drawableSize(); });
    engine.AddSystem(&system);
    AddCamera();
    AddBoxes();
    engine.Frame(kFrame);
    window->SwapBuffers();
    glFinish();
    engine.RemoveSystem(&system);
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace ringroad
