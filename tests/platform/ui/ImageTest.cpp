/*
 * Checks that an image's fill amount is held between 0 and 1 whether it is set in code or by field
 * name, with NaN becoming 0.
 */
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Engine.h"

namespace ringroad {
namespace {

TEST(Image, FillAmountStaysBetweenEmptyAndFull) {
  Engine engine;
  auto* image = GameObject::Create("Bar")->AddComponent<Image>();
  const FieldInfo* field = image->classInfo().FindField("fillAmount");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->set);

  const std::pair<float, float> cases[] = {
      {0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f},
      {-0.5f, 0.0f},  {1.7f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (const auto& [given, kept] : cases) {
    // None of the expected results is 0.5, so a set that was ignored would show.
    image->SetFillAmount(0.5f);
    image->SetFillAmount(given);
    EXPECT_EQ(image->fillAmount(), kept) << "set in code to " << given;

    image->SetFillAmount(0.5f);
    EXPECT_TRUE(field->set(image, given));
    const Value read = field->get(image);
    ASSERT_NE(read.As<float>(), nullptr);
    EXPECT_EQ(*read.As<float>(), kept) << "set by name to " << given;
  }
  // Text does not fit a number field, so the set is refused and reports false.
  EXPECT_FALSE(field->set(image, "full"));
}

}  // namespace
}  // namespace ringroad
