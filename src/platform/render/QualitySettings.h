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
  int shadowTaps;           // shadow map lookups per pixel, each a blend of 2x2 texels: 1 or 4
  float minRenderScale;     // least share of the window's width and height the world is drawn at
  float maxRenderScale;     // most share, climbed to while frames leave time over
  bool edgeFilter;          // smooths the world's edges after drawing it
  int pointLights;          // point lights shaded at most, the nearest first
  int shadowInterval;       // frames the shadow map serves before it is drawn again
  float smallestDrawn;      // objects whose radius on screen is fewer window pixels are not drawn
  bool blendMipLevels;      // surface textures blend their two nearest mip levels, not pick one
};

// The graphics quality the player picked, from 0 (fastest) to 2 (finest).
class QualitySettings {
 public:
  // The fastest level keeps to its floor, as the machines it is for have no time over.
  static constexpr std::array<QualityLevel, 3> kLevels{{
      {"Low", 0, 0.5f, 0.25f, 0, 0.5f, 0.5f, false, 2, 1, 8, false},
      {"Medium", 1024, 0.75f, 0.5f, 1, 0.5f, 1.0f, true, 2, 2, 6, false},
      {"High", 1024, 1.0f, 1.0f, 4, 0.5f, 1.0f, true, 4, 1, 0, true},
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
