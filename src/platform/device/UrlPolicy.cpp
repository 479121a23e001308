#include "platform/device/UrlPolicy.h"

#include <algorithm>

namespace ringroad {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool HasOnlyLinkCharacters(std::string_view url) {
  return std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

}  // namespace

std::string DesktopLinkFor(std::string_view url) {
  if (url.empty() || !HasOnlyLinkCharacters(url)) return {};
  if (StartsWith(url, "https://") || StartsWith(url, "http://")) return std::string(url);
  constexpr std::string_view kMarket = "market://details?id=";
  if (StartsWith(url, kMarket) && url.size() > kMarket.size()) {
    return "https://play.google.com/store/apps/details?id=" +
           std::string(url.substr(kMarket.size()));
  }
  return {};
}

}  // namespace ringroad
