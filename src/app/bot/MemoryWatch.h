#pragma once

#include <cstddef>
#include <string>

namespace ringroad {

// The process's resident memory in bytes, as the kernel counts it; 0 where it cannot be read.
std::size_t ResidentBytes();

// Tells a leak from the warm-up of a long run: memory may grow while the first levels fill the
// caches, but after the level named as settled its peak must stay within a share of the value
// there.
class MemoryWatch {
 public:
  static constexpr int kSettledAfter = 20;     // levels
  static constexpr double kMostGrowth = 0.10;  // of the value after the settled level

  // After level `played` (counted from 1) ended with `bytes` resident; an error line once the
  // peak has grown beyond the bound, empty otherwise.
  std::string Sample(int played, std::size_t bytes);
  // One line of what was seen, for the run's summary.
  std::string Report() const;

 private:
  std::size_t settled_ = 0;  // after level kSettledAfter; 0 before it
  std::size_t peak_ = 0;     // the highest sample after it
  int peakAt_ = 0;
};

}  // namespace ringroad
