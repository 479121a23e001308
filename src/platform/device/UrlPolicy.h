#pragma once

#include <string>
#include <string_view>

namespace ringroad {

// The link a desktop can open for a URL the game asks for: http and https as they are, a market
// link as the store's web page; empty for every other scheme or a malformed link.
std::string DesktopLinkFor(std::string_view url);

}  // namespace ringroad
