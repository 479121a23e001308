/*
 * Picks the game's data folder from the environment, XDG_DATA_HOME before HOME; it only builds the
 * path and creates nothing on disk.
 */
#include "platform/device/DataFolder.h"

#include <cstdlib>

namespace ringroad {

std::optional<std::filesystem::path> DefaultDataFolder() {
  // The XDG rules ignore relative values.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "ringroad";
  }
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    return std::filesystem::path(home) / ".local" / "share" / "ringroad";
  }
  return std::nullopt;
}

}  // namespace ringroad
