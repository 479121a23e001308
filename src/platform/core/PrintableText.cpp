/*
 * Copies text one character at a time, turning tabs, ASCII control bytes and malformed UTF-8 into
 * visible escapes and keeping the rest as it is. Printable asks Utf8Length wherever it meets a
 * byte of 0x80 or above; a result of 0 makes it escape that one byte and try again from the next.
 */
#include "platform/core/PrintableText.h"

namespace ringroad {
namespace {

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
  return byte >= low && byte <= high;
}

// Bytes in the well-formed UTF-8 character starting text, or 0 when none starts there.
std::size_t Utf8Length(std::string_view text) {
  const auto at = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(0);
  std::size_t length = 0;
  // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // For example, E0 80 80 is an overlong form of U+0000 and gets refused, as its second byte is
    // below A0.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || !IsContinuation(at(1), low, high)) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(at(i))) return 0;
  }
  return length;
}

void AppendEscape(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

}  // namespace

std::string Printable(std::string_view text, std::size_t maxBytes) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : Utf8Length(text.substr(i));
    const std::size_t taken = length == 0 ? 1 : length;
    // The limit counts input bytes, not the longer escaped output, and a character is never split:
    // with 3 bytes taken and a limit of 4, a two-byte character stops the loop.
    if (i + taken > maxBytes) break;
    if (byte == '\t') {
      out += "\\t";
    } else if (length == 0 || byte < 0x20 || byte == 0x7F) {
      AppendEscape(out, byte);
    } else {
      out.append(text.substr(i, length));
    }
    i += taken;
  }
  if (i < text.size()) out += "\u2026";
  return out;
}

}  // namespace ringroad
