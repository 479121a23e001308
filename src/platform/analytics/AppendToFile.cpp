#include "platform/analytics/AppendToFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ringroad {

std::string AppendToFile(const std::filesystem::path& file, std::string_view bytes) {
  std::FILE* stream = std::fopen(file.c_str(), "ab");
  if (!stream) return std::strerror(errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  int error = written ? 0 : errno;
  // Buffered bytes meet a full disk only when they are flushed on closing.
  if (std::fclose(stream) != 0 && error == 0) error = errno;
  return error == 0 ? std::string() : std::strerror(error);
}

}  // namespace ringroad
