#include "platform/prefs/MoveAside.h"

#include <ctime>
#include <string>

namespace ringroad {
namespace {

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[sizeof "20261222T231500Z"];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return stamp;
}

}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  std::filesystem::path aside = base;
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = base + "-" + std::to_string(n);

  std::filesystem::rename(file, aside);
  // The log holds the damaged file's last writes, so it goes with it rather than meet the fresh
  // one.
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path from = file.string() + companion;
    if (std::filesystem::exists(from)) std::filesystem::rename(from, aside.string() + companion);
  }
  return aside;
}

}  // namespace ringroad
