#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ringroad {

// A sound held in memory as mono samples. A clip never changes once made, so the mixer may read
// it while the game holds it; both share it through std::shared_ptr<const AudioClip>.
class AudioClip {
 public:
  static constexpr std::string_view kResourceKind = "AudioClip";

  AudioClip(std::string name, int sampleRate, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }
  // Seconds at normal pitch.
  double length() const;

 private:
  std::string name_;
  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace ringroad
