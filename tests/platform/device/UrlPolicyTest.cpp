/*
 * Feeds links to DesktopLinkFor and compares the answer, where an empty string means refused. The
 * table covers plain web links, which pass unchanged, store links, which are rewritten onto a
 * given web page, and malformed or foreign ones, which are refused. A separate test varies the web
 * page itself, since the table keeps it fixed.
 */
#include "platform/device/UrlPolicy.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace ringroad {
namespace {

struct UrlCase {
  const char* name;
  // This is a std::string because one row holds a NUL: its length of 22 counts the 20 characters
  // of the address, the NUL and the x, where a plain C string would end at the NUL.
  std::string url;
  std::string link;  // empty when refused
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UrlCase; without it a failing row would be printed as raw bytes.
void PrintTo(const UrlCase& row, std::ostream* out) {
  *out << row.name;
}

constexpr std::string_view kStoreWebPage = "https://store.example/apps/details?id=";

class UrlPolicyTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlPolicyTest, GivesTheLinkADesktopMayOpen) {
  EXPECT_EQ(DesktopLinkFor(GetParam().url, kStoreWebPage), GetParam().link)
      << "for " << ::testing::PrintToString(GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Links, UrlPolicyTest,
    ::testing::Values(UrlCase{"HttpsPassesUnchanged", "https://example.com/privacy",
                              "https://example.com/privacy"},
                      UrlCase{"HttpWithAQueryPassesUnchanged", "http://example.com/a?b=c&d=e",
                              "http://example.com/a?b=c&d=e"},
                      UrlCase{"StoreLinkBecomesItsWebPage", "market://details?id=com.ringroad.game",
                              "https://store.example/apps/details?id=com.ringroad.game"},
                      UrlCase{"StoreLinkWithoutAnIdIsRefused", "market://details?id=", ""},
                      UrlCase{"StoreSearchIsRefused", "market://search?q=cars", ""},
                      UrlCase{"SchemeAloneIsRefused", "https://", ""},
                      UrlCase{"FileIsRefused", "file:///etc/passwd", ""},
                      UrlCase{"ScriptIsRefused", "javascript:alert(1)", ""},
                      UrlCase{"FtpIsRefused", "ftp://example.com", ""},
                      UrlCase{"EmptyIsRefused", "", ""},
                      UrlCase{"NoSchemeIsRefused", "example.com", ""},
                      UrlCase{"BlankInsideIsRefused", "https://example.com/a b", ""},
                      UrlCase{"NewlineIsRefused", "https://example.com/\n--help", ""},
                      UrlCase{"NulIsRefused", std::string("https://example.com/\0x", 22), ""},
                      UrlCase{"DeleteCharacterIsRefused", "https://example.com/\x7f", ""},
                      UrlCase{"NonAsciiIsRefused", "https://example.com/caf\xc3\xa9", ""},
                      UrlCase{"LeadingBlankIsRefused", " https://example.com", ""},
                      UrlCase{"LeadingDashIsRefused", "-https://example.com", ""}),
    CaseName());

TEST(UrlPolicy, StoreLinksWaitForTheirWebPage) {
  EXPECT_EQ(DesktopLinkFor("market://details?id=a.b", ""), "");
  // The web page must itself give a link that may be opened: a file address in its place is
  // refused just like an empty one.
  EXPECT_EQ(DesktopLinkFor("market://details?id=a.b", "file:///store?id="), "");
  EXPECT_EQ(DesktopLinkFor("https://example.com", ""), "https://example.com");
}

}  // namespace
}  // namespace ringroad
