#pragma once

#include <filesystem>

namespace ringroad {

// Renames a damaged store and its log companions to "<name>.corrupt-<UTC time>" so a fresh store
// can take the name; returns the new name. Throws std::filesystem::filesystem_error.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace ringroad
