#include "platform/window/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <glm/common.hpp>

namespace ringroad {
namespace {

constexpr std::string_view kNoDisplay =
    "cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY name none that answers); "
    "start the game under `xvfb-run -a ringroad`, or run it without a window with "
    "`ringroad --headless --exec FILE`";

// Mesa frees the state its GL driver keeps for the process only when the driver is unloaded with
// the last context; pinning it keeps that memory reachable, so leak checks see only our own.
void KeepGlDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so")) {
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] != '\0';
}

// SDL falls back to its invisible drivers when no display answers; only a chosen one is welcome.
bool Requested(std::string_view driver) {
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return chosen && driver == chosen;
}

bool Invisible(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}

void AskForCoreProfile() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The world is drawn with depth in a target of its own; a window without depth is one a
  // software rasteriser fills by its fast copy.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// The version a plain context offers, to tell the player what the machine has instead.
std::string OfferedVersion(SDL_Window* window) {
  SDL_GL_ResetAttributes();
  SDL_GLContext plain = SDL_GL_CreateContext(window);
  if (!plain) return std::string("no OpenGL at all (") + SDL_GetError() + ")";
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  std::string offered = std::string("OpenGL ") + (version ? version : "of unknown version");
  SDL_GL_DeleteContext(plain);
  return offered;
}

std::string NoCoreProfile(std::string_view offered) {
  return "cannot open a window: the game needs OpenGL 3.3 core profile and this display offers " +
         std::string(offered);
}

}  // namespace

std::variant<std::unique_ptr<Window>, std::string> Window::Open(const WindowOptions& options) {
  const bool offscreenChosen = Requested("offscreen");
  if (!offscreenChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    return std::string(kNoDisplay);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
  }
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (Invisible(driver) && !Requested(driver)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return std::string(kNoDisplay);
  }

  AskForCoreProfile();
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!window) {
    std::string error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return error;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context || epoxy_gl_version() < 33) {
    std::string error;
    if (context) {
      error = NoCoreProfile("OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                            std::to_string(epoxy_gl_version() % 10));
      SDL_GL_DeleteContext(context);
    } else {
      error = NoCoreProfile(OfferedVersion(window));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return error;
  }
  // Xvfb refuses a swap interval and an offscreen surface has no display to wait for.
  const bool vsync = options.vsync && !Invisible(driver) && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync) SDL_GL_SetSwapInterval(0);
  KeepGlDriverLoaded();
  return std::unique_ptr<Window>(new Window(window, context, vsync));
}

Window::Window(SDL_Window* window, void* context, bool vsyncActive)
    : window_(window), context_(context), vsyncActive_(vsyncActive) {}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents(WindowEvents& events) {
  glm::ivec2 windowSize;
  SDL_GetWindowSize(window_, &windowSize.x, &windowSize.y);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (gamepads_.Translate(event)) continue;
    if (event.type == SDL_WINDOWEVENT) SDL_GetWindowSize(window_, &windowSize.x, &windowSize.y);
    translator_.Translate(event, windowSize, drawableSize(), events);
  }
}

void Window::WaitEvents(WindowEvents& events, int timeoutMilliseconds) {
  SDL_WaitEventTimeout(nullptr, timeoutMilliseconds);
  PumpEvents(events);
}

void Window::MakeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

void Window::SwapBuffers() {
  SDL_GL_SwapWindow(window_);
}

void Window::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return glm::max(size, glm::ivec2(1));
}

}  // namespace ringroad
