/*
 * Checks that a material's colours are read and set by exact property name, and that one not yet
 * set reads as zero in all four channels.
 */
#include "platform/render/Material.h"

#include <gtest/gtest.h>

namespace ringroad {
namespace {

TEST(MaterialTest, ColoursAreFoundByPropertyName) {
  Material material(glm::vec4(1, 0, 0, 1));
  EXPECT_TRUE(material.HasProperty("_Color"));
  EXPECT_EQ(material.GetColor("_Color"), glm::vec4(1, 0, 0, 1));
  EXPECT_FALSE(material.HasProperty("_EmissionColor"));
  EXPECT_EQ(material.GetColor("_EmissionColor"), glm::vec4(0.0f)) << "a missing colour is black";

  // Setting a name that is missing adds the property, while "_Color" stays the same value that
  // color() returns.
  material.SetColor("_Color", glm::vec4(0, 0, 1, 1));
  material.SetColor("_EmissionColor", glm::vec4(0.5f));
  EXPECT_EQ(material.color(), glm::vec4(0, 0, 1, 1));
  EXPECT_TRUE(material.HasProperty("_EmissionColor"));
  EXPECT_EQ(material.GetColor("_EmissionColor"), glm::vec4(0.5f));
  EXPECT_FALSE(material.HasProperty("_color")) << "names are exact";
}

}  // namespace
}  // namespace ringroad
