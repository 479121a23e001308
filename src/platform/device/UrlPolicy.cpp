/*
 * Decides by prefix and characters alone which links may be opened, and rewrites store links as
 * web ones.
 */
#include "platform/device/UrlPolicy.h"

#include <algorithm>

namespace ringroad {
namespace {

constexpr std::string_view kMarket = "market://details?id=";

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr stops at the end of a shorter text, which then compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

bool HasOnlyLinkCharacters(std::string_view url) {
  return std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

bool IsStoreLink(std::string_view url) {
  return StartsWith(url, kMarket) && url.size() > kMarket.size() && HasOnlyLinkCharacters(url);
}

}  // namespace

bool IsWebLink(std::string_view url) {
  // 8 and 7 are the prefix lengths, so a bare scheme is no link.
  const bool web = (StartsWith(url, "https://") && url.size() > 8) ||
                   (StartsWith(url, "http://") && url.size() > 7);
  return web && HasOnlyLinkCharacters(url);
}

bool IsOpenableLink(std::string_view url) {
  return IsWebLink(url) || IsStoreLink(url);
}

std::string DesktopLinkFor(std::string_view url, std::string_view marketWebPage) {
  if (IsWebLink(url)) return std::string(url);
  if (IsStoreLink(url) && IsWebLink(marketWebPage)) {
    // The identifier is appended as it stands, so marketWebPage has to end where it belongs, such
    // as after "id=".
    return std::string(marketWebPage) + std::string(url.substr(kMarket.size()));
  }
  return {};
}

}  // namespace ringroad
