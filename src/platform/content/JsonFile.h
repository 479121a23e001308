#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace ringroad {

// Content files are small; anything larger is a mistake, not a scene.
constexpr std::uintmax_t kMaxContentFileBytes = 16 * 1024 * 1024;

// A JSON file read whole; throws ContentError naming the file and the line and column of a
// syntax error, a number no double holds, or a file that is missing, not regular or too large.
nlohmann::json ReadJsonFile(const std::filesystem::path& path);

}  // namespace ringroad
