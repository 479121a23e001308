#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ringroad {

// Adds bytes to the end of a file, creating it if needed, and closes it again so a folder that
// vanished or a full disk shows at once. Empty when every byte was written, else why not.
std::string AppendToFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace ringroad
