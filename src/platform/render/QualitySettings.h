#pragma once

#include <array>
#include <string_view>

namespace ringroad {

// What one graphics quality level changes.
struct QualityLevel {
  std::string_view name;
  int shadowMapSize;        // texels on a side; 0 turns shadows off
  float drawDistanceScale;  // share of each camera's far clip that is drawn
  float particleScale;      // share of each particle system's maximum that is kept
};

// The graphics quality the player picked, from 0 (fastest) to 2 (finest).
class QualitySettings {
 public:
  static constexpr std::array<QualityLevel, 3> kLevels{{
      {"Low", 0, 0.5f, 0.25f},
      {"Medium", 1024, 0.75f, 0.5f},
      {"High", 2048, 1.0f, 1.0f},
  }};
  static constexpr int kDefaultLevel = 2;

  // Clamped to the levels that exist.
  static void SetQualityLevel(int level);
  static int GetQualityLevel() { return level_; }
  static const QualityLevel& current() { return kLevels[static_cast<std::size_t>(level_)]; }

 private:
  static inline int level_ = kDefaultLevel;
};

}  // namespace ringroad
