/*
 * Takes an Animation from scene JSON on disk to a playing component. WriteScene puts the given
 * component beside a Text in scenes/pop.json, library reads it, and SceneManager loads the result,
 * which is inspected after one engine frame. A malformed curve is refused while library reads the
 * scene, before anything is loaded.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/anim/AnimClasses.h"
#include "platform/anim/Animation.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/SceneFileRecipe.h"
#include "platform/content/StandardDecoders.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiClasses.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

class AnimationSceneFileTest : public ::testing::Test {
 protected:
  AnimationSceneFileTest() : library(folder.path()) {
    // Scene files name components by class, so the classes are registered before a scene is read.
    RegisterUiClasses();
    RegisterAnimClasses();
    std::filesystem::create_directories(folder.path() / "scenes");
    AddStandardDecoders(library);
  }
  void WriteScene(const std::string& animation) {
    std::ofstream(folder.path() / "scenes" / "pop.json")
        << R"({"name": "Pop", "objects": [{"name": "Score", "components": [)"
        << R"({"class": "Text", "text": "+100"}, )" << animation << "]}]}";
  }

  // Has to stand before library, which is built from its path: members are initialised in
  // declaration order.
  TempDir folder;
  Engine engine;
  ContentLibrary library;
};

TEST_F(AnimationSceneFileTest, CurvesAreListsOfTimeAndValuePairs) {
  // The one interpolation entry applies to both curves.
  WriteScene(R"({"class": "Animation", "length": 0.4, "loop": true, "interpolation": "Linear",
                 "scaleCurve": [[0, 1.6], [1, 1]], "alphaCurve": [[0, 1], [1, 0.4]]})");
  SceneManager::LoadScene(SceneManager::AddToBuild(SceneFileRecipe(library.Scene("pop"))));
  // 0.1 s of a 0.4 s length is a quarter, so the scale is 1.6 - 0.15 = 1.45 and the alpha 1 - 0.15
  // = 0.85.
  engine.Frame(0.1f);
  auto* pop = FindObjectOfType<Animation>();
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(pop->loop);
  EXPECT_EQ(pop->alphaCurve.interpolation, CurveInterpolation::Linear);
  EXPECT_EQ(pop->scaleCurve.interpolation, CurveInterpolation::Linear) << "whatever the order";
  ASSERT_EQ(pop->scaleCurve.keys().size(), 2u);
  EXPECT_TRUE(pop->isPlaying()) << "it plays on enable";
  EXPECT_NEAR(pop->gameObject().transform().localScale().x, 1.45f, 1e-4f) << "a quarter of the way";
  EXPECT_NEAR(pop->GetComponent<Text>()->color.a, 0.85f, 1e-4f);
}

TEST_F(AnimationSceneFileTest, AKeyThatIsNotAPairIsAContentError) {
  WriteScene(R"({"class": "Animation", "scaleCurve": [[0, 1.6, 2]]})");
  try {
    library.Scene("pop");
    FAIL() << "the scene was taken";
  } catch (const ContentError& error) {
    // The message gives the path to the bad key, here index 0 of scaleCurve.
    EXPECT_NE(std::string(error.what()).find("/scaleCurve/0: expected [x, y]"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace ringroad
