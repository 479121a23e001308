/*
 * Reads the process's resident memory from the kernel and judges its growth from level to level.
 * Sample ignores levels before kSettledAfter, takes that level's bytes as the base and raises the
 * peak with later ones; Report words the same two figures. Sample has to see that very level
 * number, as nothing else sets the base.
 */
#include "app/bot/MemoryWatch.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace ringroad {
namespace {

double Megabytes(std::size_t bytes) {
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

std::size_t ResidentBytes() {
  // statm's second field is the resident set in pages.
  std::ifstream statm("/proc/self/statm");
  std::size_t total = 0, resident = 0;
  if (!(statm >> total >> resident)) return 0;
  // With 4096-byte pages, 25600 of them give 104857600 bytes, which Megabytes turns into 100.0.
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::string MemoryWatch::Sample(int played, std::size_t bytes) {
  if (played < kSettledAfter) return {};
  if (played == kSettledAfter) {
    settled_ = bytes;
    peak_ = bytes;
    peakAt_ = played;
    return {};
  }
  if (bytes > peak_) peak_ = bytes, peakAt_ = played;
  // From a settled 200 MB the bound is 220 MB. The peak stays when memory falls again, so after
  // one breach later samples answer the error too.
  if (static_cast<double>(peak_) <= static_cast<double>(settled_) * (1 + kMostGrowth)) return {};
  char text[200];
  std::snprintf(text, sizeof text,
                "memory grew from %.1f MB after level %d to %.1f MB after level %d, more than "
                "%.0f%%",
                Megabytes(settled_), kSettledAfter, Megabytes(peak_), peakAt_, kMostGrowth * 100);
  return text;
}

std::string MemoryWatch::Report() const {
  if (settled_ == 0) return "too few levels to judge memory";
  char text[200];
  std::snprintf(text, sizeof text, "memory %.1f MB after level %d, at most %.1f MB after level %d",
                Megabytes(settled_), kSettledAfter, Megabytes(peak_), peakAt_);
  return text;
}

}  // namespace ringroad
