#include "platform/device/UrlPolicy.h"

#include <gtest/gtest.h>

#include <string>

namespace ringroad {
namespace {

struct UrlCase {
  std::string url;
  std::string link;  // empty when refused
};

void PrintTo(const UrlCase& row, std::ostream* out) {
  *out << '"' << row.url << '"';
}

class UrlPolicyTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlPolicyTest, GivesTheLinkADesktopMayOpen) {
  EXPECT_EQ(DesktopLinkFor(GetParam().url), GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(
    Links, UrlPolicyTest,
    ::testing::Values(UrlCase{"https://example.com/privacy", "https://example.com/privacy"},
                      UrlCase{"http://example.com/a?b=c&d=e", "http://example.com/a?b=c&d=e"},
                      UrlCase{"market://details?id=com.ringroad.game",
                              "https://play.google.com/store/apps/details?id=com.ringroad.game"},
                      UrlCase{"market://details?id=", ""}, UrlCase{"market://search?q=cars", ""},
                      UrlCase{"file:///etc/passwd", ""}, UrlCase{"javascript:alert(1)", ""},
                      UrlCase{"ftp://example.com", ""}, UrlCase{"", ""}, UrlCase{"example.com", ""},
                      UrlCase{"https://example.com/a b", ""},
                      UrlCase{"https://example.com/\n--help", ""},
                      UrlCase{std::string("https://example.com/\0x", 22), ""},
                      UrlCase{"https://example.com/\x7f", ""},
                      UrlCase{"https://example.com/caf\xc3\xa9", ""},
                      UrlCase{" https://example.com", ""}, UrlCase{"-https://example.com", ""}));

}  // namespace
}  // namespace ringroad
