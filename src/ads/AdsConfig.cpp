#include "ads/AdsConfig.h"

#include <nlohmann/json.hpp>

#include "platform/content/ContentError.h"
#include "platform/content/JsonFile.h"

namespace ringroad {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxUnitsPerFormat = 8;
constexpr std::size_t kMaxIdentifierBytes = 200;

struct Reader {
  std::string file;

  [[noreturn]] void Fail(const std::string& pointer, const std::string& what) const {
    throw ContentError(file, pointer, what);
  }

  void OnlyKeys(const json& object, const std::string& pointer,
                std::initializer_list<std::string_view> keys) const {
    if (!object.is_object()) Fail(pointer.empty() ? "/" : pointer, "expected an object");
    for (const auto& [key, value] : object.items()) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        Fail(pointer + "/" + key, "unknown key");
      }
    }
  }

  const json& At(const json& object, const std::string& pointer, const char* key) const {
    const auto it = object.find(key);
    if (it == object.end()) Fail(pointer, std::string("missing \"") + key + "\"");
    return *it;
  }

  // Printable ASCII, as ad units and placement names are.
  std::string Identifier(const json& value, const std::string& pointer) const {
    if (!value.is_string()) Fail(pointer, "expected a string");
    const std::string text = value.get<std::string>();
    if (text.empty() || text.size() > kMaxIdentifierBytes) {
      Fail(pointer, "expected 1 to " + std::to_string(kMaxIdentifierBytes) + " characters");
    }
    for (char c : text) {
      if (c < 0x21 || c > 0x7e) Fail(pointer, "expected printable characters without blanks");
    }
    return text;
  }

  std::vector<std::string> Units(const json& value, const std::string& pointer) const {
    if (!value.is_array() || value.empty() || value.size() > kMaxUnitsPerFormat) {
      Fail(pointer, "expected a list of 1 to " + std::to_string(kMaxUnitsPerFormat) + " ad units");
    }
    std::vector<std::string> units;
    for (std::size_t i = 0; i < value.size(); ++i) {
      units.push_back(Identifier(value[i], pointer + "/" + std::to_string(i)));
    }
    return units;
  }

  float Number(const json& value, const std::string& pointer, float max) const {
    if (!value.is_number() || !(value.get<double>() >= 0) || value.get<double>() > max) {
      Fail(pointer, "expected a number from 0 to " + json(max).dump());
    }
    return value.get<float>();
  }

  void Format(const json& value, const std::string& pointer, FormatSettings& format) const {
    OnlyKeys(value, pointer, {"fill", "loadDelay", "showLength"});
    if (value.contains("fill")) format.fillRate = Number(value["fill"], pointer + "/fill", 1);
    if (value.contains("loadDelay")) {
      format.loadDelay =
          Number(value["loadDelay"], pointer + "/loadDelay", AdNetworkSettings::kMaxLoadDelay);
    }
    if (value.contains("showLength")) {
      format.showLength =
          Number(value["showLength"], pointer + "/showLength", AdNetworkSettings::kMaxShowLength);
    }
  }

  void Network(const json& value, AdNetworkSettings& network) const {
    OnlyKeys(
        value, "/network",
        {"banner", "rect", "interstitial", "rewarded", "appopen", "second", "rewardCompletes"});
    for (std::size_t i = 0; i < kAdFormatCount; ++i) {
      const std::string name(kAdFormatNames[i]);
      if (value.contains(name)) Format(value[name], "/network/" + name, network.formats[i]);
    }
    if (value.contains("rewardCompletes")) {
      if (!value["rewardCompletes"].is_boolean()) {
        Fail("/network/rewardCompletes", "expected true or false");
      }
      network.rewardCompletes = value["rewardCompletes"].get<bool>();
    }
  }
};

AdsConfig& Stored() {
  static AdsConfig config;
  return config;
}

}  // namespace

const AdsConfig& AdsConfig::Current() {
  return Stored();
}

void AdsConfig::Set(AdsConfig config) {
  Stored() = std::move(config);
}

AdsConfig LoadAdsConfig(const std::filesystem::path& path) {
  const json document = ReadJsonFile(path);
  const Reader read{path.string()};
  read.OnlyKeys(document, "", {"units", "second", "network"});
  AdsConfig config;
  const json& units = read.At(document, "", "units");
  read.OnlyKeys(units, "/units", {"banner", "interstitial", "rewarded", "appOpen"});
  config.bannerUnits = read.Units(read.At(units, "/units", "banner"), "/units/banner");
  config.interstitialUnits =
      read.Units(read.At(units, "/units", "interstitial"), "/units/interstitial");
  config.rewardedUnits = read.Units(read.At(units, "/units", "rewarded"), "/units/rewarded");
  config.appOpenUnit = read.Identifier(read.At(units, "/units", "appOpen"), "/units/appOpen");

  const json& second = read.At(document, "", "second");
  read.OnlyKeys(second, "/second", {"gameId", "testMode", "interstitial", "rewarded"});
  config.secondGameId = read.Identifier(read.At(second, "/second", "gameId"), "/second/gameId");
  const json& testMode = read.At(second, "/second", "testMode");
  if (!testMode.is_boolean()) read.Fail("/second/testMode", "expected true or false");
  config.secondTestMode = testMode.get<bool>();
  config.secondInterstitial =
      read.Identifier(read.At(second, "/second", "interstitial"), "/second/interstitial");
  config.secondRewarded =
      read.Identifier(read.At(second, "/second", "rewarded"), "/second/rewarded");

  if (document.contains("network")) read.Network(document["network"], config.network);
  return config;
}

}  // namespace ringroad
