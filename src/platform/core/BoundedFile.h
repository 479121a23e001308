#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ringroad {

// A file's whole text, or why it cannot be had: missing, a folder, a device or pipe that would
// never end, larger than the bound, or refused by the system (its message, such as a symlink loop).
struct BoundedFileText {
  std::string text;
  std::string error;  // empty when the text was read
};

BoundedFileText ReadBoundedFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace ringroad
