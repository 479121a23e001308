#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace ringroad {

// Where the game's content lives: the folder given on the command line, else `content` next to
// the program (the build tree), else `share/ringroad` of the prefix the program is installed in.
// The folder, or why there is none.
std::variant<std::filesystem::path, std::string> FindContentFolder(
    const std::optional<std::filesystem::path>& given);

}  // namespace ringroad
