#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace ringroad {

// The addresses the game sends a player to, as content/links.json sets them for this build.
struct Links {
  std::string storePage;  // the game's own page in the app store
  std::string developerPage;
  std::string privacyPolicy;
  std::array<std::string, 4> promotedApps;
  // Where a desktop opens a market link: the app's identifier is appended to it.
  std::string marketWebPage;

  // What the menu's links open; empty until a content folder was read.
  static const Links& Current();
  static void Set(Links links);
};

// Reads and checks a links file; throws ContentError naming the file and the JSON pointer.
Links LoadLinks(const std::filesystem::path& path);

}  // namespace ringroad
