#include "platform/content/JsonFile.h"

#include <fstream>
#include <sstream>

#include "platform/content/ContentError.h"

namespace ringroad {
namespace {

std::string LineAndColumn(std::string_view text, std::size_t byte) {
  byte = std::min(byte, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

nlohmann::json ParseJsonText(std::string_view text, const std::string& source) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // The library's message repeats the position and may quote raw bytes; the position suffices.
    const std::string message = error.what();
    const std::size_t detail = message.find("syntax error");
    throw ContentError(source, LineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1),
                       detail == std::string::npos ? "malformed JSON" : message.substr(detail));
  } catch (const nlohmann::json::out_of_range&) {
    throw ContentError(source, "", "a number is too large to hold");
  }
}

}  // namespace

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
  const std::string source = path.string();
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    throw ContentError(
        source, "", std::filesystem::exists(path, error) ? "not a regular file" : "no such file");
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxContentFileBytes) {
    throw ContentError(source, "",
                       "larger than " + std::to_string(kMaxContentFileBytes >> 20) + " MiB");
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) throw ContentError(source, "", "cannot be read");
  return ParseJsonText(text.str(), source);
}

}  // namespace ringroad
