/*
 * Checks that text is made printable by escaping control bytes and malformed UTF-8 while valid
 * characters pass through, and that long text is cut with an ellipsis.
 */
#include "platform/core/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace ringroad {
namespace {

struct PrintCase {
  const char* name;
  std::string text;
  std::size_t maxBytes;
  std::string printed;
};

void PrintTo(const PrintCase& row, std::ostream* out) {
  *out << row.name;
}

class PrintableTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintableTest, EscapesRawBytesAndCutsLongText) {
  const PrintCase& c = GetParam();
  EXPECT_EQ(Printable(c.text, c.maxBytes), c.printed);
}

// The control-byte text gives its length, 8, because a plain literal would end at the embedded
// zero. In the split-character row a limit of 4 falls inside a two-byte character, so the cut
// moves back to 3 bytes. The ellipsis comes on top of the limit.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableTest,
    ::testing::Values(
        PrintCase{"PlainText", "load 0", 200, "load 0"},
        PrintCase{"Utf8Kept", "caf\xc3\xa9 \xe2\x82\xac", 200, "caf\xc3\xa9 \xe2\x82\xac"},
        PrintCase{"ControlBytes", std::string("a\0b\x1b[2J\x7f", 8), 200, "a\\x00b\\x1b[2J\\x7f"},
        PrintCase{"Tab", "a\tb", 200, "a\\tb"},
        PrintCase{"LoneContinuation", "\x80x", 200, "\\x80x"},
        PrintCase{"TruncatedSequence", "\xe2\x82", 200, "\\xe2\\x82"},
        PrintCase{"Overlong", "\xc0\xaf", 200, "\\xc0\\xaf"},
        PrintCase{"Surrogate", "\xed\xa0\x80", 200, "\\xed\\xa0\\x80"},
        PrintCase{"LongLineCut", std::string(5000, 'x'), 10, "xxxxxxxxxx\u2026"},
        PrintCase{"CutBeforeASplitCharacter", "abc\xc3\xa9", 4, "abc\u2026"},
        PrintCase{"ExactlyTheLimit", "abcd", 4, "abcd"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ringroad
