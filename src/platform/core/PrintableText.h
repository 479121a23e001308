#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ringroad {

// Text from outside (a script, the store, the command line) made safe to print: control bytes
// and bytes that are not UTF-8 become \xNN escapes, and text beyond maxBytes is cut with an
// ellipsis, so a message never carries raw bytes or a whole huge line to the terminal.
std::string Printable(std::string_view text, std::size_t maxBytes = 200);

}  // namespace ringroad
