#pragma once

#include <filesystem>
#include <optional>

namespace ringroad {

// $XDG_DATA_HOME/ringroad, or ~/.local/share/ringroad; nothing when neither can be told.
std::optional<std::filesystem::path> DefaultDataFolder();

}  // namespace ringroad
