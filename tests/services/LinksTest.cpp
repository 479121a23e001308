/*
 * Feeds LoadLinks broken link files and checks that the ContentError names both the file and the
 * place in it. A row supplies the tail of a JSON object whose start is fixed and valid, so the
 * fault under test lies in the tail. Two plain tests then load the shipped file and try a folder
 * in place of a file.
 */
#include "services/Links.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/ContentError.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

struct BadLinksFile {
  const char* name;
  std::string text;  // what follows the store page
  const char* message;
};

void PrintTo(const BadLinksFile& row, std::ostream* out) {
  *out << row.name;
}

class BadLinks : public ::testing::TestWithParam<BadLinksFile> {};

TEST_P(BadLinks, AreRefusedNamingTheFileAndPointer) {
  TempDir folder;
  const auto path = folder.path() / "links.json";
  // The stream is a temporary, so it is closed and its bytes are written out before LoadLinks
  // opens the path.
  std::ofstream(path) << R"({"storePage": "market://details?id=g", )" << GetParam().text << "}";
  try {
    LoadLinks(path);
    FAIL() << "accepted";
  } catch (const ContentError& error) {
    // A substring match: the path and the start of the message are fixed, the rest of the wording
    // may change.
    EXPECT_NE(std::string(error.what()).find(path.string() + ": " + GetParam().message),
              std::string::npos)
        << error.what();
  }
}

// Some rows hold more than one fault and so pin which is reported first. UnknownKey also has a
// number for an address and lacks the privacy policy, yet the unknown key wins. Huge is 8 + 3000 =
// 3008 characters, past the limit of 2000. The last row uses a scheme that storePage accepts but
// marketWebPage does not.
INSTANTIATE_TEST_SUITE_P(
    Links, BadLinks,
    ::testing::Values(
        BadLinksFile{"UnknownKey", R"("colour": 1, "developerPage": 1)", "/colour: unknown key"},
        BadLinksFile{"MissingKey", R"("developerPage": "https://d.example")",
                     "missing \"privacyPolicy\""},
        BadLinksFile{"FileScheme", R"("developerPage": "file:///etc/passwd", "privacyPolicy": 1)",
                     "/developerPage: expected an http, https or market"},
        BadLinksFile{"ScriptScheme", R"("developerPage": "javascript:void")",
                     "/developerPage: expected an http, https or market"},
        BadLinksFile{"BlankInside", R"("developerPage": "https://d.example/a b")",
                     "/developerPage: expected an http"},
        BadLinksFile{"NotAString", R"("developerPage": 7)", "/developerPage: expected a string"},
        BadLinksFile{"Huge", R"("developerPage": "https://)" + std::string(3000, 'x') + R"(")",
                     "/developerPage: expected at most 2000 characters"},
        BadLinksFile{"ThreePromoted",
                     R"("developerPage": "https://d.example", "privacyPolicy": "https://p.example",
                        "promotedApps": ["https://a", "https://b", "https://c"])",
                     "/promotedApps: expected a list of 4 addresses"},
        BadLinksFile{"MarketWebPageNotWeb",
                     R"("developerPage": "https://d.example", "privacyPolicy": "https://p.example",
                        "promotedApps": ["https://a", "https://b", "https://c", "https://d"],
                        "marketWebPage": "market://details?id=")",
                     "/marketWebPage: expected an http or https address"}),
    CaseName());

TEST(Links, TheShippedFileIsGood) {
  const Links links = LoadLinks(std::filesystem::path(RINGROAD_SOURCE_CONTENT_DIR) / "links.json");
  EXPECT_EQ(links.storePage, "market://details?id=com.ringroad.game");
  EXPECT_FALSE(links.promotedApps[3].empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(links.marketWebPage.rfind("https://", 0), 0u);
}

TEST(Links, AFolderIsNotAFile) {
  TempDir folder;
  // The path exists, so a check for existence alone would not catch this.
  std::filesystem::create_directory(folder.path() / "links.json");
  EXPECT_THROW(LoadLinks(folder.path() / "links.json"), ContentError);
}

}  // namespace
}  // namespace ringroad
