#pragma once

#include <optional>

namespace ringroad {

// Answers about the machine the game runs on, each overridable so tests and scripts can play a
// small phone or a lost connection.
class Device {
 public:
  static int systemMemorySize();  // megabytes
  static bool IsNetworkReachable();

  static void OverrideMemory(std::optional<int> megabytes) { memoryOverride_ = megabytes; }
  static void OverrideReachable(std::optional<bool> reachable) { reachableOverride_ = reachable; }
  static void Reset();

 private:
  static inline std::optional<int> memoryOverride_;
  static inline std::optional<bool> reachableOverride_;
};

}  // namespace ringroad
