/*
 * Turns the ads JSON file into an AdsConfig and keeps the one configuration the game runs with.
 * LoadAdsConfig checks the units, the second network and the optional simulation settings, but
 * only returns the result; Set must be called to make it current. That has to happen before the
 * mediator is constructed, because its constructor copies the unit lists.
 */
#include "ads/AdsConfig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/content/JsonFile.h"
#include "platform/content/SettingsFileReader.h"

namespace ringroad {
namespace {

using nlohmann::json;

// The mediator spends 0.3 s on each unit, so a full list of 8 takes 8 × 0.3 + 0.1 = 2.5 s to set
// up.
constexpr std::size_t kMaxUnitsPerFormat = 8;
constexpr std::size_t kMaxIdentifierBytes = 200;

// Printable ASCII without blanks, as ad units and placement names are.
std::string Identifier(const SettingsFileReader& read, const json& value,
                       const std::string& pointer) {
  std::string text = read.Text(value, pointer, kMaxIdentifierBytes);
  // The bounds leave out the space (0x20) and DEL (0x7f). Bytes of non-ASCII UTF-8 text fail as
  // well, whether char is signed or unsigned.
  const bool printable =
      std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x21 && c <= 0x7e; });
  // The test for empty text is needed because all_of is true for an empty range.
  if (text.empty() || !printable) {
    read.Fail(pointer, "expected 1 to " + std::to_string(kMaxIdentifierBytes) +
                           " printable characters without blanks");
  }
  return text;
}

std::vector<std::string> Units(const SettingsFileReader& read, const json& value,
                               const std::string& pointer) {
  // The array test must stay: nlohmann::json gives a bare string the size 1, which would pass the
  // other two tests.
  if (!value.is_array() || value.empty() || value.size() > kMaxUnitsPerFormat) {
    read.Fail(pointer,
              "expected a list of 1 to " + std::to_string(kMaxUnitsPerFormat) + " ad units");
  }
  std::vector<std::string> units;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // The index goes into the pointer, so a bad third banner unit is reported at /units/banner/2.
    units.push_back(Identifier(read, value[i], pointer + "/" + std::to_string(i)));
  }
  return units;
}

void ReadFormat(const SettingsFileReader& read, const json& value, const std::string& pointer,
                FormatSettings& format) {
  // All three keys are optional, and one left out keeps the value the format already has.
  read.OnlyKeys(value, pointer, {"fill", "loadDelay", "showLength"});
  if (value.contains("fill")) format.fillRate = read.Number(value["fill"], pointer + "/fill", 0, 1);
  if (value.contains("loadDelay")) {
    format.loadDelay = read.Number(value["loadDelay"], pointer + "/loadDelay", 0,
                                   AdNetworkSettings::kMaxLoadDelay);
  }
  if (value.contains("showLength")) {
    format.showLength = read.Number(value["showLength"], pointer + "/showLength", 0,
                                    AdNetworkSettings::kMaxShowLength);
  }
}

void ReadNetwork(const SettingsFileReader& read, const json& value, AdNetworkSettings& network) {
  read.OnlyKeys(
      value, "/network",
      {"banner", "rect", "interstitial", "rewarded", "appopen", "second", "rewardCompletes"});
  for (std::size_t i = 0; i < kAdFormatCount; ++i) {
    // The index pairs a name with its settings, so kAdFormatNames and network.formats must keep
    // the same order. A new format name also has to join the allowed keys above.
    const std::string name(kAdFormatNames[i]);
    if (value.contains(name)) ReadFormat(read, value[name], "/network/" + name, network.formats[i]);
  }
  if (value.contains("rewardCompletes")) {
    network.rewardCompletes = read.Flag(value["rewardCompletes"], "/network/rewardCompletes");
  }
}

AdsConfig& Stored() {
  // Built on first use, so Current can be called before any Set and then returns the defaults.
  static AdsConfig config;
  return config;
}

}  // namespace

const AdsConfig& AdsConfig::Current() {
  return Stored();
}

void AdsConfig::Set(AdsConfig config) {
  // The stored object is overwritten in place: references from Current stay valid and see the new
  // values, while copies taken earlier do not change.
  Stored() = std::move(config);
}

AdsConfig LoadAdsConfig(const std::filesystem::path& path) {
  const json document = ReadJsonFile(path);
  const SettingsFileReader read(path.string());
  read.OnlyKeys(document, "", {"units", "second", "network"});
  // Filled locally and returned only after every check has passed, so a bad file leaves the
  // current configuration untouched.
  AdsConfig config;
  const json& units = read.At(document, "", "units");
  read.OnlyKeys(units, "/units", {"banner", "interstitial", "rewarded", "appOpen"});
  config.bannerUnits = Units(read, read.At(units, "/units", "banner"), "/units/banner");
  config.interstitialUnits =
      Units(read, read.At(units, "/units", "interstitial"), "/units/interstitial");
  config.rewardedUnits = Units(read, read.At(units, "/units", "rewarded"), "/units/rewarded");
  config.appOpenUnit = Identifier(read, read.At(units, "/units", "appOpen"), "/units/appOpen");

  const json& second = read.At(document, "", "second");
  read.OnlyKeys(second, "/second", {"gameId", "testMode", "interstitial", "rewarded"});
  config.secondGameId = Identifier(read, read.At(second, "/second", "gameId"), "/second/gameId");
  config.secondTestMode = read.Flag(read.At(second, "/second", "testMode"), "/second/testMode");
  config.secondInterstitial =
      Identifier(read, read.At(second, "/second", "interstitial"), "/second/interstitial");
  config.secondRewarded =
      Identifier(read, read.At(second, "/second", "rewarded"), "/second/rewarded");

  // The only optional section; without it the simulated networks keep their default behaviour.
  if (document.contains("network")) ReadNetwork(read, document["network"], config.network);
  return config;
}

}  // namespace ringroad
