#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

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
  camera->transform().localPosition = {0, 12, -30};
  camera->transform().SetLocalEulerAngles({20, 0, 0});
  camera->AddComponent<Camera>();
}

// A lit ground with a 20 x 15 grid of boxes casting shadows, as a busy course would be.
void AddBoxes() {
  auto material = std::make_shared<Material>(glm::vec4(0.8f, 0.3f, 0.2f, 1));
  auto box = BoxMesh({1.5f, 1.5f, 1.5f});
  for (int i = 0; i < 300; ++i) {
    GameObject* object = GameObject::Create("Box");
    object->transform().localPosition = {static_cast<float>(i % 20) * 3 - 28, 0.75f,
                                         static_cast<float>(i / 20) * 3};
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

// What the bare program draws: the box frame as plain numbers, taken once from the engine's own
// view of it, so both draw the same triangles with the same matrices and colours.
struct BareFrame {
  struct Item {
    glm::mat4 model;
    glm::vec4 color;
    glm::vec3 emission;
    int mesh;
  };
  struct Buffers {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
  };
  glm::mat4 view{1.0f}, projection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec4 clearColor{0.0f};
  bool sky = true;
  std::vector<glm::vec3> lightDirections, lightColors;
  int shadowMapSize = 0, shadowTaps = 0;
  float renderScale = 1;
  int msaaSamples = 0;
  bool edgeFilter = false;
  float shadowTexelSize = 0;
  glm::mat4 lightViewProjection{1.0f};
  std::vector<Item> opaque, casters;
  std::vector<Buffers> meshes;
};

BareFrame DescribeBoxFrame(int quality) {
  QualitySettings::SetQualityLevel(quality);
  Engine engine;
  AddCamera();
  AddBoxes();
  const FrameView view = *BuildFrameView(kOptions.width, kOptions.height);
  BareFrame frame;
  frame.view = view.view;
  frame.projection = view.projection;
  frame.cameraPosition = view.cameraPosition;
  frame.clearColor = view.clearColor;
  frame.sky = view.sky;
  frame.renderScale = QualitySettings::current().renderScale;
  frame.msaaSamples = QualitySettings::current().msaaSamples;
  frame.edgeFilter = QualitySettings::current().edgeFilter;
  for (const LightView& light : view.directionalLights) {
    frame.lightDirections.push_back(light.direction);
    frame.lightColors.push_back(light.color);
  }
  std::map<const Mesh*, int> meshIndex;
  auto item = [&](const DrawItem& drawn) {
    const Mesh* mesh = drawn.renderer->mesh.get();
    if (!meshIndex.contains(mesh)) {
      meshIndex[mesh] = static_cast<int>(frame.meshes.size());
      frame.meshes.push_back({mesh->vertices(), mesh->indices()});
    }
    const Material& material = *drawn.renderer->material;
    return BareFrame::Item{drawn.model, material.color(),
                           glm::vec3(material.GetColor(Material::kEmissionColor)), meshIndex[mesh]};
  };
  for (const DrawItem& drawn : view.opaque) frame.opaque.push_back(item(drawn));
  if (view.shadow) {
    frame.shadowMapSize = view.shadow->mapSize;
    frame.shadowTaps = view.shadow->taps;
    frame.shadowTexelSize = view.shadow->texelSize;
    frame.lightViewProjection = view.shadow->lightViewProjection;
    for (const DrawItem& drawn : view.shadow->casters) frame.casters.push_back(item(drawn));
  }
  QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
  return frame;
}

GLuint CompileProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  for (auto [stage, source] :
       {std::pair{GL_VERTEX_SHADER, vertexSource}, std::pair{GL_FRAGMENT_SHADER, fragmentSource}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  return program;
}

// The baseline: a bare OpenGL program in a window of its own, plain SDL and GL calls with the
// renderer's shaders, shadow map, render targets and state, drawing the frame the game drew.
class BareProgram {
 public:
  explicit BareProgram(const BareFrame& frame) : frame_(frame) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kOptions.width, kOptions.height, SDL_WINDOW_OPENGL);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) return;
    SDL_GL_SetSwapInterval(0);

    const bool shadows = frame.shadowMapSize > 0;
    const std::string lit =
        LitFragmentShader({static_cast<int>(frame.lightDirections.size()), 0, shadows,
                           frame.shadowTaps, RenderSettings::fog, false});
    lit_ = CompileProgram(kLitVertexShader, lit.c_str());
    shadow_ = CompileProgram(kShadowVertexShader, kShadowFragmentShader);
    sky_ = CompileProgram(kSkyVertexShader, kSkyFragmentShader);
    edge_ = CompileProgram(kScreenVertexShader, kEdgeFilterFragmentShader);
    glGenVertexArrays(1, &emptyArray_);
    for (const BareFrame::Buffers& mesh : frame.meshes) Upload(mesh);
    if (shadows) MakeShadowMap(frame.shadowMapSize);
    world_ =
        glm::max(glm::ivec2(glm::vec2(kOptions.width, kOptions.height) * frame.renderScale + 0.5f),
                 glm::ivec2(1));
    MakeTarget(worldTarget_, frame.msaaSamples);
    MakeTarget(filteredTarget_, 0);
  }

  ~BareProgram() {
    if (!context_) return;
    for (const Mesh& mesh : meshes_) {
      glDeleteBuffers(2, mesh.buffers);
      glDeleteVertexArrays(1, &mesh.array);
    }
    glDeleteTextures(1, &shadowMap_);
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteVertexArrays(1, &emptyArray_);
    for (GLuint program : {lit_, shadow_, sky_, edge_}) glDeleteProgram(program);
    for (const Target& target : {worldTarget_, filteredTarget_}) {
      glDeleteTextures(1, &target.color);
      glDeleteRenderbuffers(2, target.buffers);
      glDeleteFramebuffers(1, &target.framebuffer);
    }
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool open() const { return context_ != nullptr; }

  void Draw() const {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    if (shadowMap_) DrawShadowMap();
    glBindFramebuffer(GL_FRAMEBUFFER, worldTarget_.framebuffer);
    glViewport(0, 0, world_.x, world_.y);
    glClearColor(frame_.clearColor.r, frame_.clearColor.g, frame_.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawLit();
    if (frame_.sky) DrawSky();
    glBindVertexArray(0);
    Present();
  }

  void Swap() const { SDL_GL_SwapWindow(window_); }

 private:
  struct Mesh {
    GLuint array = 0;
    GLuint buffers[2] = {0, 0};
    GLsizei count = 0;
  };

  void Upload(const BareFrame::Buffers& data) {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.array);
    glBindVertexArray(mesh.array);
    glGenBuffers(2, mesh.buffers);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(MeshVertex));
    const std::pair<int, std::size_t> attributes[] = {{3, offsetof(MeshVertex, position)},
                                                      {3, offsetof(MeshVertex, normal)},
                                                      {4, offsetof(MeshVertex, color)},
                                                      {2, offsetof(MeshVertex, uv)}};
    for (GLuint i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(i);
      glVertexAttribPointer(i, attributes[i].first, GL_FLOAT, GL_FALSE, kStride,
                            reinterpret_cast<const void*>(attributes[i].second));
    }
    mesh.count = static_cast<GLsizei>(data.indices.size());
    meshes_.push_back(mesh);
  }

  struct Target {
    GLuint framebuffer = 0, color = 0;
    GLuint buffers[2] = {0, 0};  // multisampled colour, depth
  };

  // The world's frame at its render scale, as the renderer draws it before the window.
  void MakeTarget(Target& target, int samples) {
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glGenRenderbuffers(2, target.buffers);
    if (samples > 0) {
      glBindRenderbuffer(GL_RENDERBUFFER, target.buffers[0]);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, world_.x, world_.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                target.buffers[0]);
    } else {
      glGenTextures(1, &target.color);
      glBindTexture(GL_TEXTURE_2D, target.color);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, world_.x, world_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, target.buffers[1]);
    if (samples > 0) {
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, world_.x,
                                       world_.y);
    } else {
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, world_.x, world_.y);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              target.buffers[1]);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void Blit(GLuint from, GLuint to, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, world_.x, world_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == world_ ? GL_NEAREST : GL_LINEAR);
  }

  // From the world's frame to the window: resolved, edge-filtered and stretched as the quality
  // level asks.
  void Present() const {
    const glm::ivec2 window(kOptions.width, kOptions.height);
    if (frame_.msaaSamples > 0) {
      Blit(worldTarget_.framebuffer, filteredTarget_.framebuffer, world_);
      Blit(filteredTarget_.framebuffer, 0, window);
    } else if (frame_.edgeFilter) {
      glBindFramebuffer(GL_FRAMEBUFFER, filteredTarget_.framebuffer);
      glViewport(0, 0, world_.x, world_.y);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_CULL_FACE);
      glUseProgram(edge_);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, worldTarget_.color);
      glUniform1i(glGetUniformLocation(edge_, "uFrame"), 0);
      glUniform2f(glGetUniformLocation(edge_, "uTexel"), 1.0f / static_cast<float>(world_.x),
                  1.0f / static_cast<float>(world_.y));
      glBindVertexArray(emptyArray_);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glEnable(GL_CULL_FACE);
      glEnable(GL_DEPTH_TEST);
      Blit(filteredTarget_.framebuffer, 0, window);
    } else {
      Blit(worldTarget_.framebuffer, 0, window);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void MakeShadowMap(int size) {
    glGenFramebuffers(1, &shadowFramebuffer_);
    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void DrawShadowMap() const {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, frame_.shadowMapSize, frame_.shadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(shadow_);
    const GLint lightModel = glGetUniformLocation(shadow_, "uLightModel");
    for (const BareFrame::Item& item : frame_.casters) {
      const glm::mat4 matrix = frame_.lightViewProjection * item.model;
      glUniformMatrix4fv(lightModel, 1, GL_FALSE, glm::value_ptr(matrix));
      glBindVertexArray(meshes_[item.mesh].array);
      glDrawElements(GL_TRIANGLES, meshes_[item.mesh].count, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
  }

  void DrawSky() const {
    glm::mat4 turn = frame_.view;
    turn[3] = glm::vec4(0, 0, 0, 1);
    const glm::mat4 inverse = glm::inverse(frame_.projection * turn);
    glUseProgram(sky_);
    glUniformMatrix4fv(glGetUniformLocation(sky_, "uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(inverse));
    glUniform3fv(glGetUniformLocation(sky_, "uTop"), 1,
                 glm::value_ptr(glm::vec3(RenderSettings::skyTopColor)));
    glUniform3fv(glGetUniformLocation(sky_, "uHorizon"), 1,
                 glm::value_ptr(glm::vec3(RenderSettings::skyHorizonColor)));
    glUniform3fv(glGetUniformLocation(sky_, "uBottom"), 1,
                 glm::value_ptr(glm::vec3(RenderSettings::skyBottomColor)));
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
  }

  void DrawLit() const {
    auto at = [this](const char* name) { return glGetUniformLocation(lit_, name); };
    glUseProgram(lit_);
    const glm::mat4 viewProjection = frame_.projection * frame_.view;
    glUniformMatrix4fv(at("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(at("uAmbient"), 1, glm::value_ptr(glm::vec3(RenderSettings::ambientLight)));
    glUniform2f(at("uTiling"), 1, 1);
    const auto lights = static_cast<GLsizei>(frame_.lightDirections.size());
    if (lights > 0) {
      glUniform3fv(at("uDirectionalDirection"), lights, glm::value_ptr(frame_.lightDirections[0]));
      glUniform3fv(at("uDirectionalColor"), lights, glm::value_ptr(frame_.lightColors[0]));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    if (shadowMap_) {
      // Light clip space (-1..1) to shadow map texture space (0..1).
      const glm::mat4 toTexture(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1);
      const glm::mat4 shadowMatrix = toTexture * frame_.lightViewProjection;
      glUniformMatrix4fv(at("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMatrix));
      glUniform1i(at("uShadowMap"), 0);
      const float texel = 1.0f / static_cast<float>(frame_.shadowMapSize);
      glUniform2f(at("uShadowTexel"), texel, texel);
      glUniform1f(at("uShadowNormalOffset"), 1.5f * frame_.shadowTexelSize);
    }
    if (RenderSettings::fog) {
      glUniform3fv(at("uCameraPosition"), 1, glm::value_ptr(frame_.cameraPosition));
      glUniform3fv(at("uFogColor"), 1, glm::value_ptr(glm::vec3(RenderSettings::fogColor)));
      glUniform1f(at("uFogStart"), RenderSettings::fogStartDistance);
      glUniform1f(at("uFogEnd"), RenderSettings::fogEndDistance);
    }
    const GLint model = at("uModel"), normalMatrix = at("uNormalMatrix"), color = at("uColor"),
                emission = at("uEmission");
    for (const BareFrame::Item& item : frame_.opaque) {
      const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(item.model)));
      glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
      glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
      glUniform4fv(color, 1, glm::value_ptr(item.color));
      glUniform3fv(emission, 1, glm::value_ptr(item.emission));
      glBindVertexArray(meshes_[item.mesh].array);
      glDrawElements(GL_TRIANGLES, meshes_[item.mesh].count, GL_UNSIGNED_INT, nullptr);
    }
  }

  const BareFrame& frame_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GLuint lit_ = 0, shadow_ = 0, sky_ = 0, edge_ = 0, emptyArray_ = 0;
  glm::ivec2 world_{1};
  Target worldTarget_, filteredTarget_;
  GLuint shadowFramebuffer_ = 0, shadowMap_ = 0;
  std::vector<Mesh> meshes_;
};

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
