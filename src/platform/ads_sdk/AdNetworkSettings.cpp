/*
 * Turns the words of one ad command into changes to the settings. ApplyAdCommand picks the form by
 * word count and first word, and leaves times to SetTime, which has ParseSeconds read the number.
 * Nothing is written until the whole command has proved valid, so a returned message means
 * unchanged settings.
 */
#include "platform/ads_sdk/AdNetworkSettings.h"

#include <charconv>
#include <cmath>

namespace ringroad {
namespace {

bool ParseSeconds(std::string_view word, float& seconds) {
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, seconds);
  // The whole word must be used up, so "2s" fails. The finite test is needed because from_chars
  // also reads "nan", which would slip past both range comparisons in SetTime.
  return error == std::errc() && stop == end && std::isfinite(seconds);
}

std::string SetTime(AdNetworkSettings& settings, std::optional<AdFormat> format,
                    std::string_view what, std::string_view word) {
  const bool delay = what == "delay";
  const float limit = delay ? AdNetworkSettings::kMaxLoadDelay : AdNetworkSettings::kMaxShowLength;
  float seconds;
  // Parsing has to come first, as seconds holds no value until it succeeds.
  if (!ParseSeconds(word, seconds) || seconds < 0 || seconds > limit) {
    return "ads " + std::string(what) + " takes seconds from 0 to " +
           std::to_string(static_cast<int>(limit)) + ", not " + std::string(word);
  }
  for (std::size_t i = 0; i < kAdFormatCount; ++i) {
    if (format && static_cast<std::size_t>(*format) != i) continue;
    (delay ? settings.formats[i].loadDelay : settings.formats[i].showLength) = seconds;
  }
  return {};
}

}  // namespace

std::string ApplyAdCommand(AdNetworkSettings& settings,
                           const std::vector<std::string_view>& words) {
  const std::string usage = "usage: " + std::string(kAdCommandUsage);
  if (words.size() == 2 && words[0] == "reward") {
    if (words[1] != "complete" && words[1] != "skip") return usage;
    settings.rewardCompletes = words[1] == "complete";
    return {};
  }
  // Must precede the format lookup, which would reject "delay" as an unknown format.
  if (words.size() == 2 && (words[0] == "delay" || words[0] == "length")) {
    return SetTime(settings, std::nullopt, words[0], words[1]);
  }
  if (words.size() < 2 || words.size() > 3) return usage;
  const std::optional<AdFormat> format = AdFormatNamed(words[0]);
  if (!format) return "unknown ad format " + std::string(words[0]) + "; " + usage;
  if (words.size() == 3) {
    if (words[1] != "delay" && words[1] != "length") return usage;
    return SetTime(settings, format, words[1], words[2]);
  }
  if (words[1] != "fill" && words[1] != "nofill") return usage;
  settings[*format].fillRate = words[1] == "fill" ? 1.0f : 0.0f;
  return {};
}

}  // namespace ringroad
