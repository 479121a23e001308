#pragma once

#include <string>
#include <string_view>

namespace ringroad {

// An http or https address of printable characters without blanks.
bool IsWebLink(std::string_view url);
// A web link or a store link ("market://details?id=" and an identifier).
bool IsOpenableLink(std::string_view url);

// The link a desktop can open for a URL the game asks for: a web link as it is, a store link as
// `marketWebPage` followed by the app's identifier; empty for every other link, and for store
// links while no web page for them is known.
std::string DesktopLinkFor(std::string_view url, std::string_view marketWebPage);

}  // namespace ringroad
