/*
 * Reads a file into memory without ever holding more than one byte over the caller's bound. The
 * descriptor is opened first and inspected through fstat, so the checks and the reads concern the
 * same file even if the path is replaced meanwhile. Failures come back as text and not as
 * exceptions.
 */
#include "platform/core/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace ringroad {
namespace {

// The first letter is lowered so that the system's message can follow other words. The cast
// matters because tolower is undefined for negative char values.
std::string Reason(int error) {
  if (error == ENOENT) return "no such file";
  std::string text = std::strerror(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// Shifting by 20 divides by 1048576 and rounds down.
std::string TooLarge(std::uintmax_t maxBytes) {
  return "larger than " + std::to_string(maxBytes >> 20) + " MiB";
}

}  // namespace

BoundedFileText ReadBoundedFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  // Opened without waiting, so a pipe in the file's place is refused rather than waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {{}, Reason(errno)};
  BoundedFileText result;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.error = Reason(errno);
  } else if (S_ISDIR(info.st_mode)) {
    result.error = "not a regular file but a folder";
  } else if (!S_ISREG(info.st_mode)) {
    result.error = "not a regular file";
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    result.error = TooLarge(maxBytes);
  } else {
    // The file may grow while it is read; the bound holds for what is read, not what was stat'ed.
    result.text.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    // The buffer has one byte more than the reported size, so for an unchanged file the last read
    // finds the end without growing it.
    while (result.error.empty()) {
      if (filled == result.text.size()) {
        // The buffer never exceeds maxBytes + 1, so filling it to that point proves the file is
        // too large.
        if (filled > maxBytes) {
          result.error = TooLarge(maxBytes);
          break;
        }
        result.text.resize(std::min<std::uintmax_t>(filled * 2 + 4096, maxBytes + 1));
      }
      const ssize_t got = ::read(fd, result.text.data() + filled, result.text.size() - filled);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) result.error = Reason(errno);
      if (got <= 0) break;
      filled += static_cast<std::size_t>(got);
    }
    result.text.resize(filled);
  }
  ::close(fd);
  // A failure halfway leaves no partial text behind.
  if (!result.error.empty()) result.text.clear();
  return result;
}

}  // namespace ringroad
