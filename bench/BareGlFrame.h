/*
 * Takes one frame out of the engine as plain data and replays it in a separate OpenGL window.
 * DescribeFrame flattens a FrameView into a BareFrame whose items refer to meshes and textures by
 * index, and BareProgram uploads those lists in the same order, so an index fits on both sides.
 * After construction, and once open() holds, Draw renders the shadow map, opaque items, sky and
 * particles into an offscreen target, then filters and stretches it to the window, and Swap shows
 * it. BareProgram keeps a reference to the frame, which must outlive it. Fog, ambient and sky
 * settings are still read live from RenderSettings.
 */
#pragma once

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/FrameView.h"
#include "platform/render/GlShaders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"

// The baseline of the rendering benchmarks: the renderer's frame redrawn by plain SDL and OpenGL
// calls, with the renderer's shader text and nothing else of it.

namespace ringroad {

// What the bare program draws: a frame as plain numbers, taken once from the engine's own
// view of it, so both draw the same triangles with the same matrices and colours.
struct BareFrame {
  struct Item {
    glm::mat4 model;
    glm::vec4 color;
    glm::vec3 emission;
    // An index into BareFrame::meshes, and equally into the program's meshes_, which is filled in
    // the same order.
    int mesh;
    int texture = -1;  // into textures, or -1 for a plain surface
    glm::vec2 tiling{1.0f};
  };
  // A square RGBA image, size by size pixels at four bytes each.
  struct Picture {
    int size = 0;
    std::vector<std::uint8_t> pixels;
  };
  // Both index lists point into the same vertices; the shadow list holds the triangles drawn into
  // the shadow map.
  struct Buffers {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices, shadowIndices;
  };
  // Uploaded byte for byte as per-instance data. MakeParticleArray reads centre and size as one
  // four-float attribute, so size must stay directly after centre.
  struct Particle {
    glm::vec3 centre;
    float size;
    glm::vec4 color;
    glm::vec3 streak;
  };
  glm::ivec2 window{1};
  glm::mat4 view{1.0f}, projection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec4 clearColor{0.0f};
  bool sky = true;
  // Parallel arrays, one entry per light. They are handed to the shader whole, so the lengths must
  // match within each group.
  std::vector<glm::vec3> lightDirections, lightColors;
  std::vector<glm::vec3> pointPositions, pointColors;
  std::vector<float> pointRanges;
  // A shadowMapSize of 0 means no shadows at all. The interval counts frames between redraws of
  // the map and is used as a divisor, so it must not be 0.
  int shadowMapSize = 0, shadowTaps = 0, shadowInterval = 1;
  float renderScale = 1;
  bool edgeFilter = false;
  bool blendMipLevels = true;
  float shadowTexelSize = 0;
  glm::mat4 lightViewProjection{1.0f};
  std::vector<Item> opaque, casters;
  std::vector<Buffers> meshes;
  std::vector<Picture> textures;
  std::vector<Particle> particles;
};

// The frame the renderer would draw now into a window of that size, at the current quality and
// its floor scale, where a renderer never told its frame times stays.
inline BareFrame DescribeFrame(const FrameView& view, glm::ivec2 window) {
  // Geometry, pixels and particles are copied, so the frame stays as it was while the engine runs
  // on.
  BareFrame frame;
  frame.window = window;
  frame.view = view.view;
  frame.projection = view.projection;
  frame.cameraPosition = view.cameraPosition;
  frame.clearColor = view.clearColor;
  frame.sky = view.sky;
  frame.renderScale = QualitySettings::current().minRenderScale;
  frame.edgeFilter = QualitySettings::current().edgeFilter;
  frame.blendMipLevels = QualitySettings::current().blendMipLevels;
  for (const LightView& light : view.directionalLights) {
    frame.lightDirections.push_back(light.direction);
    frame.lightColors.push_back(light.color);
  }
  for (const LightView& light : view.pointLights) {
    frame.pointPositions.push_back(light.position);
    frame.pointColors.push_back(light.color);
    frame.pointRanges.push_back(light.range);
  }
  // Meshes and textures are told apart by address, so one shared by many items is copied once. The
  // opaque and caster lists go through the same maps: a car body in both gets a single mesh index.
  std::map<const Mesh*, int> meshIndex;
  std::map<const Texture*, int> textureIndex;
  auto item = [&](const DrawItem& drawn) {
    const Mesh* mesh = drawn.renderer->mesh.get();
    if (!meshIndex.contains(mesh)) {
      meshIndex[mesh] = static_cast<int>(frame.meshes.size());
      frame.meshes.push_back({mesh->vertices(), mesh->indices(), mesh->shadowIndices()});
    }
    // Stands in for a renderer that has no material, giving its item a default material's colour,
    // emission and texture.
    static const Material white;
    const Material& material = drawn.renderer->material ? *drawn.renderer->material : white;
    BareFrame::Item made{drawn.model, material.color(),
                         glm::vec3(material.GetColor(Material::kEmissionColor)), meshIndex[mesh]};
    if (const Texture* texture = material.texture().get()) {
      if (!textureIndex.contains(texture)) {
        textureIndex[texture] = static_cast<int>(frame.textures.size());
        frame.textures.push_back({texture->size(), texture->pixels()});
      }
      made.texture = textureIndex[texture];
      made.tiling = material.tiling();
    }
    return made;
  };
  for (const DrawItem& drawn : view.opaque) frame.opaque.push_back(item(drawn));
  // Without a shadow view the map size stays 0, which makes BareProgram build its shaders without
  // shadows and skip the map.
  if (view.shadow) {
    frame.shadowMapSize = view.shadow->mapSize;
    frame.shadowTaps = view.shadow->taps;
    frame.shadowInterval = QualitySettings::current().shadowInterval;
    frame.shadowTexelSize = view.shadow->texelSize;
    frame.lightViewProjection = view.shadow->lightViewProjection;
    for (const DrawItem& drawn : view.shadow->casters) frame.casters.push_back(item(drawn));
  }
  for (const ParticleSystem* system : view.particles) {
    for (const Particle& particle : system->particles()) {
      // The streak is the velocity scaled by the system's stretch: a velocity of (0, 4, 0) with a
      // stretch of 0.5 gives (0, 2, 0), and a stretch of 0 gives no streak.
      frame.particles.push_back({particle.position, particle.size, system->ColorOf(particle),
                                 particle.velocity * system->stretch});
    }
  }
  return frame;
}

// Builds a linked program from a vertex and a fragment shader. It needs a current GL context, and
// the caller owns the program returned.
inline GLuint CompileProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  for (auto [stage, source] :
       {std::pair{GL_VERTEX_SHADER, vertexSource}, std::pair{GL_FRAGMENT_SHADER, fragmentSource}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is merely marked here; GL frees it when the program it belongs to is
    // deleted.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  return program;
}

// The baseline: a bare OpenGL program in a window of its own, plain SDL and GL calls with the
// renderer's shaders, shadow map, render targets and state, drawing the frame the game drew.
class BareProgram {
 public:
  // Everything after the context check needs a current context. If the window or context can't be
  // made, the constructor stops there with all GL names at 0 and open() returns false.
  explicit BareProgram(const BareFrame& frame) : frame_(frame) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The window needs no depth buffer: the world is depth-tested in offscreen targets with their
    // own, and Stretch draws to the window with the depth test off.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               frame.window.x, frame.window.y, SDL_WINDOW_OPENGL);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) return;
    // Swaps don't wait for the display's refresh, which would otherwise cap the frame times being
    // measured.
    SDL_GL_SetSwapInterval(0);

    const bool shadows = frame.shadowMapSize > 0;
    // Light counts, shadow taps and fog are written into the shader text, so they are fixed from
    // here on. The bool serves as the index: lit_[0] is for plain surfaces and lit_[1] for
    // textured ones.
    for (const bool textured : {false, true}) {
      const std::string lit =
          LitFragmentShader({static_cast<int>(frame.lightDirections.size()),
                             static_cast<int>(frame.pointPositions.size()), shadows,
                             shadows ? frame.shadowTaps : 0, RenderSettings::fog, textured});
      lit_[textured] = CompileProgram(kLitVertexShader, lit.c_str());
    }
    for (const BareFrame::Picture& picture : frame.textures) Upload(picture);
    shadow_ = CompileProgram(kShadowVertexShader, kShadowFragmentShader);
    sky_ = CompileProgram(kSkyVertexShader, kSkyFragmentShader);
    edge_ = CompileProgram(kScreenVertexShader, kEdgeFilterFragmentShader);
    stretch_ = CompileProgram(kStretchVertexShader, kStretchFragmentShader);
    particles_ = CompileProgram(kParticleVertexShader, kParticleFragmentShader);
    // The core profile refuses to draw without a vertex array bound, even when the shader reads no
    // attributes, so the sky and full-screen passes bind this empty one.
    glGenVertexArrays(1, &emptyArray_);
    MakeParticleArray();
    for (const BareFrame::Buffers& mesh : frame.meshes) Upload(mesh);
    if (shadows) MakeShadowMap(frame.shadowMapSize);
    // Adding 0.5 before the cast to int rounds to the nearest pixel: 1366x768 at a scale of 0.7 is
    // 956.2 by 537.6 and becomes 956x538. The lower bound of 1 keeps a tiny window from giving an
    // empty target. MakeTarget reads this size, so it has to be set first.
    world_ =
        glm::max(glm::ivec2(glm::vec2(frame.window.x, frame.window.y) * frame.renderScale + 0.5f),
                 glm::ivec2(1));
    MakeTarget(worldTarget_);
    MakeTarget(filteredTarget_);
    // While bound to a texture unit, a sampler object overrides the filtering and wrapping stored
    // in the texture, so this one sampler sets the filtering for all surfaces in DrawLit.
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER,
                        frame.blendMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }

  // GL names can be deleted only while the context is alive, so the context goes after them and
  // the window after the context. Names still 0, such as the shadow map's when there are no
  // shadows, are ignored by the delete calls.
  ~BareProgram() {
    if (!context_) return;
    for (const Mesh& mesh : meshes_) {
      glDeleteBuffers(2, mesh.buffers);
      glDeleteVertexArrays(1, &mesh.array);
    }
    glDeleteTextures(1, &shadowMap_);
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteSamplers(1, &sampler_);
    glDeleteVertexArrays(1, &emptyArray_);
    glDeleteVertexArrays(1, &particleArray_);
    glDeleteBuffers(2, particleBuffers_);
    for (GLuint program : {lit_[0], lit_[1], shadow_, sky_, edge_, stretch_, particles_}) {
      glDeleteProgram(program);
    }
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
    for (const Target& target : {worldTarget_, filteredTarget_}) {
      glDeleteTextures(1, &target.color);
      glDeleteRenderbuffers(1, &target.depth);
      glDeleteFramebuffers(1, &target.framebuffer);
    }
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Draw and Swap may be called only when this is true.
  bool open() const { return context_ != nullptr; }

  // The shadow map is drawn again as often as the renderer draws it at the frame's quality.
  void Draw() {
    // The state is set afresh each frame, and the passes below put back what they change, so each
    // one can count on depth testing, back-face culling and no blending at its start.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces are wound clockwise here, the reverse of OpenGL's default; with the default,
    // culling would remove the visible sides.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // The counter starts at 0, so the first frame draws the map; with an interval of 3, frames 0,
    // 3 and 6 do, and those between reuse it. Without a shadow map the counter doesn't move.
    if (shadowMap_ && frames_++ % frame_.shadowInterval == 0) DrawShadowMap();
    glBindFramebuffer(GL_FRAMEBUFFER, worldTarget_.framebuffer);
    glViewport(0, 0, world_.x, world_.y);
    glClearColor(frame_.clearColor.r, frame_.clearColor.g, frame_.clearColor.b, 1.0f);
    // With a sky the colour isn't cleared, because DrawSky is relied on to fill what the opaque
    // items leave uncovered. Depth is cleared either way.
    glClear(frame_.sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawLit();
    if (frame_.sky) DrawSky();
    // Particles blend with what is already in the target, so they come after both the opaque items
    // and the sky.
    if (!frame_.particles.empty()) DrawParticles();
    glBindVertexArray(0);
    Present();
  }

  // Draw leaves the finished picture in the back buffer; this puts it on screen.
  void Swap() const { SDL_GL_SwapWindow(window_); }

 private:
  // The GL side of a BareFrame::Buffers. Inside this class the name hides the engine's own Mesh.
  struct Mesh {
    GLuint array = 0;
    GLuint buffers[2] = {0, 0};
    GLsizei count = 0;
    GLsizei shadowCount = 0;  // the casting triangles' indices, after the others
  };

  // Puts a mesh into one vertex buffer and one index buffer, with the shadow indices after the
  // ordinary ones. The vertex array remembers the index buffer and attribute layout, so drawing
  // needs to bind nothing but the array.
  void Upload(const BareFrame::Buffers& data) {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.array);
    glBindVertexArray(mesh.array);
    glGenBuffers(2, mesh.buffers);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    std::vector<std::uint32_t> indices = data.indices;
    indices.insert(indices.end(), data.shadowIndices.begin(), data.shadowIndices.end());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(MeshVertex));
    // The position in this list is the attribute location, 0 to 3, and the first number is its
    // count of floats. The order has to agree with the locations in the renderer's vertex shaders.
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
    mesh.shadowCount = static_cast<GLsizei>(data.shadowIndices.size());
    meshes_.push_back(mesh);
  }

  struct Target {
    GLuint framebuffer = 0, color = 0, depth = 0;
  };

  // The world's frame at its render scale, as the renderer draws it before the window.
  void MakeTarget(Target& target) {
    // Makes a framebuffer of world_ size with a colour texture, which a later pass can sample, and
    // a depth renderbuffer, which is just tested against.
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, world_.x, world_.y, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 nullptr);
    // The texture has a single level. GL's default minifying filter expects mipmaps and would
    // leave it incomplete and unreadable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping stops linear filtering at the border from mixing in pixels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, world_.x, world_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  // Covers the window with one triangle of three vertices, which the shader places without any
  // vertex buffer. Linear filtering scales the texture when the world size differs from the
  // window's.
  void Stretch(GLuint texture) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame_.window.x, frame_.window.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(stretch_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(glGetUniformLocation(stretch_, "uFrame"), 0);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
  }

  // From the world's frame to the window: edge-filtered and stretched as the quality level asks.
  void Present() const {
    // The filter runs at the world's size, before stretching. It needs a second target because a
    // texture can't be sampled while it is being drawn into.
    if (frame_.edgeFilter) {
      glBindFramebuffer(GL_FRAMEBUFFER, filteredTarget_.framebuffer);
      glViewport(0, 0, world_.x, world_.y);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_CULL_FACE);
      glUseProgram(edge_);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, worldTarget_.color);
      glUniform1i(glGetUniformLocation(edge_, "uFrame"), 0);
      glBindVertexArray(emptyArray_);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glEnable(GL_CULL_FACE);
      glEnable(GL_DEPTH_TEST);
      Stretch(filteredTarget_.color);
    } else {
      Stretch(worldTarget_.color);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  // As the renderer's texture cache keeps a surface: mipmapped and repeating.
  void Upload(const BareFrame::Picture& picture) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size, picture.size, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels.data());
    // The minifying filters used on surfaces read the smaller levels, so these must be built, and
    // after the base image is in place.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    textures_.push_back(id);
  }

  void MakeShadowMap(int size) {
    glGenFramebuffers(1, &shadowFramebuffer_);
    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Sampling returns the result of comparing a reference depth with the stored one, not the
    // depth itself. Together with linear filtering this can soften shadow edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // Outside the map the stored depth reads as 1, the farthest, so the comparison passes and
    // surfaces beyond the map's reach are lit rather than shadowed.
    const float border[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // This framebuffer has depth but no colour attachment, so drawing and reading colour must be
    // turned off for it to be complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void DrawShadowMap() const {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, frame_.shadowMapSize, frame_.shadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides of a triangle cast. The polygon offset pushes the stored depths slightly away
    // from the light, so that lit surfaces don't shadow themselves in speckles.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(shadow_);
    const GLint lightModel = glGetUniformLocation(shadow_, "uLightModel");
    for (const BareFrame::Item& item : frame_.casters) {
      const glm::mat4 matrix = frame_.lightViewProjection * item.model;
      glUniformMatrix4fv(lightModel, 1, GL_FALSE, glm::value_ptr(matrix));
      const Mesh& mesh = meshes_[item.mesh];
      glBindVertexArray(mesh.array);
      // The last argument is a byte offset into the index buffer, past the ordinary indices: with
      // 36 of those at 4 bytes each, the shadow triangles start at byte 144.
      glDrawElements(GL_TRIANGLES, mesh.shadowCount, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<std::size_t>(mesh.count) *
                                                   sizeof(std::uint32_t)));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
  }

  // A unit square's corners shared by every particle, and each particle's centre, size, colour
  // and streak once per instance, as the renderer's particle pass lays them out.
  void MakeParticleArray() {
    glGenVertexArrays(1, &particleArray_);
    glBindVertexArray(particleArray_);
    glGenBuffers(2, particleBuffers_);
    // glVertexAttribPointer records whichever array buffer is bound at that moment, so the corners
    // must be bound for attribute 0 and the instance buffer for attributes 1 to 3. The instance
    // buffer gets its storage later, in DrawParticles, without the layout having to be set again.
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kParticleCorners), kParticleCorners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffers_[1]);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(BareFrame::Particle));
    glEnableVertexAttribArray(1);
    // Four floats starting at centre, so that size arrives as the fourth component.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(BareFrame::Particle, centre)));
    // A divisor of 1 moves the attribute on once per particle instead of once per corner.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(BareFrame::Particle, color)));
    glVertexAttribDivisor(2, 1);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(BareFrame::Particle, streak)));
    glVertexAttribDivisor(3, 1);
    glBindVertexArray(0);
  }

  // Sent again every frame, as the renderer sends its particles.
  void DrawParticles() const {
    glUseProgram(particles_);
    auto at = [this](const char* name) { return glGetUniformLocation(particles_, name); };
    glUniformMatrix4fv(at("uView"), 1, GL_FALSE, glm::value_ptr(frame_.view));
    glUniformMatrix4fv(at("uProjection"), 1, GL_FALSE, glm::value_ptr(frame_.projection));
    glUniform1i(at("uFog"), RenderSettings::fog);
    glUniform3fv(at("uFogColor"), 1, glm::value_ptr(glm::vec3(RenderSettings::fogColor)));
    glUniform1f(at("uFogStart"), RenderSettings::fogStartDistance);
    glUniform1f(at("uFogEnd"), RenderSettings::fogEndDistance);
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffers_[1]);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(frame_.particles.size() * sizeof(BareFrame::Particle)),
                 frame_.particles.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are still hidden by nearer solid surfaces but write no depth, so they don't cut
    // holes in one another whatever order they are drawn in.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(frame_.particles.size()));
    glEnable(GL_CULL_FACE);
    // Depth writes must be back on before the next frame, because glClear obeys this mask and
    // would leave the old depths in place.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  void DrawSky() const {
    // Dropping the view's translation leaves just its rotation, so the sky turns with the camera
    // but doesn't shift as it moves. The inverse lets the shader turn screen positions back into
    // view directions.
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

  // Sets the values shared by all items drawn with one lit program. glUniform calls act on the
  // program in use, so glUseProgram has to come first.
  void UseLit(GLuint lit) const {
    auto at = [lit](const char* name) { return glGetUniformLocation(lit, name); };
    glUseProgram(lit);
    const glm::mat4 viewProjection = frame_.projection * frame_.view;
    glUniformMatrix4fv(at("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(at("uAmbient"), 1, glm::value_ptr(glm::vec3(RenderSettings::ambientLight)));
    const auto lights = static_cast<GLsizei>(frame_.lightDirections.size());
    // Taking element 0 of an empty list is undefined, so light uniforms are sent only when there
    // are lights.
    if (lights > 0) {
      glUniform3fv(at("uDirectionalDirection"), lights, glm::value_ptr(frame_.lightDirections[0]));
      glUniform3fv(at("uDirectionalColor"), lights, glm::value_ptr(frame_.lightColors[0]));
    }
    const auto points = static_cast<GLsizei>(frame_.pointPositions.size());
    if (points > 0) {
      glUniform3fv(at("uPointPosition"), points, glm::value_ptr(frame_.pointPositions[0]));
      glUniform3fv(at("uPointColor"), points, glm::value_ptr(frame_.pointColors[0]));
      glUniform1fv(at("uPointRange"), points, frame_.pointRanges.data());
    }
    if (shadowMap_) {
      // Light clip space (-1..1) to shadow map texture space (0..1).
      const glm::mat4 toTexture(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1);
      // Depth is remapped along with x and y, as the map stores it from 0 to 1 too: clip position
      // (-1, 0, 1) becomes (0, 0.5, 1).
      const glm::mat4 shadowMatrix = toTexture * frame_.lightViewProjection;
      glUniformMatrix4fv(at("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMatrix));
      glUniform1i(at("uShadowMap"), 0);
      const float texel = 1.0f / static_cast<float>(frame_.shadowMapSize);
      glUniform2f(at("uShadowTexel"), texel, texel);
      // The offset is one and a half shadow texels: a texel size of 0.04 gives 0.06.
      glUniform1f(at("uShadowNormalOffset"), 1.5f * frame_.shadowTexelSize);
    }
    // Surfaces are read from unit 1 and the shadow map from unit 0, matching the bindings in
    // DrawLit. The plain program may lack this uniform; GL ignores a location of -1.
    glUniform1i(at("uAlbedo"), 1);
    glUniform2f(at("uTiling"), 1, 1);
    if (RenderSettings::fog) {
      glUniform3fv(at("uCameraPosition"), 1, glm::value_ptr(frame_.cameraPosition));
      glUniform3fv(at("uFogColor"), 1, glm::value_ptr(glm::vec3(RenderSettings::fogColor)));
      glUniform1f(at("uFogStart"), RenderSettings::fogStartDistance);
      glUniform1f(at("uFogEnd"), RenderSettings::fogEndDistance);
    }
  }

  // Plain surfaces with one program, then textured ones with the other, as the renderer does,
  // with the quality level's texture filtering.
  void DrawLit() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    // Unit 1 stays active through the loop, so the surface textures bound there don't displace the
    // shadow map on unit 0.
    glActiveTexture(GL_TEXTURE1);
    glBindSampler(1, sampler_);
    for (const bool textured : {false, true}) {
      const GLuint lit = lit_[textured];
      UseLit(lit);
      const GLint model = glGetUniformLocation(lit, "uModel"),
                  normalMatrix = glGetUniformLocation(lit, "uNormalMatrix"),
                  color = glGetUniformLocation(lit, "uColor"),
                  emission = glGetUniformLocation(lit, "uEmission"),
                  tiling = glGetUniformLocation(lit, "uTiling");
      for (const BareFrame::Item& item : frame_.opaque) {
        // Each pass over the list draws its own kind of item and skips the other, so the program
        // is switched just once between them.
        if ((item.texture >= 0) != textured) continue;
        if (textured) {
          glBindTexture(GL_TEXTURE_2D, textures_[static_cast<std::size_t>(item.texture)]);
          glUniform2fv(tiling, 1, glm::value_ptr(item.tiling));
        }
        // The inverse transpose keeps normals perpendicular to stretched surfaces: a model scaled
        // by (2, 1, 1) scales its normals by (0.5, 1, 1).
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
        glUniform4fv(color, 1, glm::value_ptr(item.color));
        glUniform3fv(emission, 1, glm::value_ptr(item.emission));
        glBindVertexArray(meshes_[item.mesh].array);
        glDrawElements(GL_TRIANGLES, meshes_[item.mesh].count, GL_UNSIGNED_INT, nullptr);
      }
    }
    // Unbinding the sampler gives textures on unit 1 their own filtering again, and unit 0 is made
    // active for the passes that follow.
    glBindSampler(1, 0);
    glActiveTexture(GL_TEXTURE0);
  }

  const BareFrame& frame_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GLuint lit_[2] = {0, 0};  // plain, textured
  GLuint shadow_ = 0, sky_ = 0, edge_ = 0, stretch_ = 0, particles_ = 0, emptyArray_ = 0;
  GLuint particleArray_ = 0, particleBuffers_[2] = {0, 0};  // corners, instances
  int frames_ = 0;
  std::vector<GLuint> textures_;
  glm::ivec2 world_{1};
  Target worldTarget_, filteredTarget_;
  // shadowMap_ staying 0 is also the sign, in Draw and UseLit, that shadows are off.
  GLuint shadowFramebuffer_ = 0, shadowMap_ = 0, sampler_ = 0;
  std::vector<Mesh> meshes_;
};

}  // namespace ringroad
