#pragma once

#include <stdlib.h>

#include <memory>
#include <string>
#include <variant>

#include "platform/window/Window.h"

namespace ringroad {

// A window for a test, drawn by two software-rasteriser threads unless the caller chose otherwise.
inline std::variant<std::unique_ptr<Window>, std::string> OpenTestWindow(
    const WindowOptions& options) {
  setenv("LP_NUM_THREADS", "2", 0);
  return Window::Open(options);
}

}  // namespace ringroad
