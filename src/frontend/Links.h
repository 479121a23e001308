#pragma once

#include <array>
#include <string>

namespace ringroad {

// The outbound addresses of this build.
struct Links {
  std::string developerPage;
  std::string privacyPolicy;
  std::array<std::string, 4> promotedApps;

  static const Links& Current();
};

}  // namespace ringroad
