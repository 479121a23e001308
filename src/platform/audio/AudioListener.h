#pragma once

namespace ringroad {

// The master volume every source is heard through.
class AudioListener {
 public:
  static float volume();
  // Clamped to 0..1.
  static void SetVolume(float volume);
};

}  // namespace ringroad
