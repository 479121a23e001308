/*
 * Checks that a text's font size is limited to 1 to 720 by both ways of setting it. A direct
 * assignment is judged by what shownFontSize returns; a set by field name is judged by the value
 * then stored.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/core/Engine.h"

namespace ringroad {
namespace {

struct SizeCase {
  const char* name;
  int asked;
  int shown;
};

void PrintTo(const SizeCase& row, std::ostream* out) {
  *out << row.name;
}

class TextSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TextSizeTest, StaysWithinWhatAScreenShowsSetDirectlyOrByName) {
  const SizeCase& c = GetParam();
  Engine engine;
  auto* text = GameObject::Create("Label")->AddComponent<Text>();
  text->fontSize = c.asked;
  EXPECT_EQ(text->shownFontSize(), c.shown);

  const FieldInfo* field = ClassRegistry::Instance().Find("Text")->FindField("fontSize");
  // The field still gets the size as asked, such as -5, and the set succeeds: an unfit size is
  // corrected to 1, not refused.
  ASSERT_TRUE(field->set(text, Value(c.asked)));
  EXPECT_EQ(text->fontSize, c.shown);
  EXPECT_EQ(*field->get(text).As<int>(), c.shown);
}

// Zero and 720 sit at the limits' edges, and INT_MAX shows that the largest int is limited like
// the rest.
INSTANTIATE_TEST_SUITE_P(Sizes, TextSizeTest,
                         ::testing::Values(SizeCase{"Usual", 14, 14}, SizeCase{"Zero", 0, 1},
                                           SizeCase{"Negative", -5, 1},
                                           SizeCase{"ScreenHigh", 720, 720},
                                           SizeCase{"Huge", 100000, 720},
                                           SizeCase{"Largest", INT_MAX, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ringroad
