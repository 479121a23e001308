/*
 * Checks how scenes are registered, found, loaded and replaced. The fixture registers two scenes,
 * one with three preparation steps, and the tests request loads and then step frames, since a
 * request changes nothing until the engine runs one. What happened is read from the hook log, the
 * list of steps, the global message log and lookups of objects by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/RecordingComponent.h"

namespace ringroad {
namespace {

using ::testing::ElementsAre;

constexpr float kFrame = 0.25f;  // under the longest frame the clock accepts

class SceneManagerTest : public ::testing::Test {
 protected:
  // The message log is global, so lines from an earlier test are cleared first. The order of
  // registration fixes the indices the tests use: Loader is 0 and Level is 1.
  void SetUp() override {
    Log::Clear();
    SceneManager::AddToBuild({"Loader", {}, [this] { Build("Bar"); }});
    SceneManager::AddToBuild(
        {"Level",
         {[this] { steps.push_back("track"); }, [this] { steps.push_back("cars"); },
          [this] { steps.push_back("sky"); }},
         [this] { Build("Start line"); }});
  }

  void Build(const std::string& name) {
    GameObject::Create(name)->AddComponent<RecordingComponent>(log, name);
  }

  // Declared before the engine and so destroyed after it, as components may still record while the
  // engine shuts down.
  CallLog log;
  Engine engine;
  std::vector<std::string> steps;
};

TEST_F(SceneManagerTest, AnAsynchronousLoadPreparesAStepAFrameThenBuilds) {
  SceneManager::LoadScene("Loader");
  engine.Frame(kFrame);
  const auto operation = SceneManager::LoadSceneAsync("Level");
  ASSERT_NE(operation, nullptr);

  // Starts with the value before any frame, so five entries mean four frames: three for the
  // preparation steps and one for the build.
  std::vector<float> progress{operation->progress()};
  // The bound of ten turns a load that never finishes into a failure instead of an endless loop.
  while (!operation->isDone() && progress.size() < 10) {
    EXPECT_NE(GameObject::Find("Bar"), nullptr) << "the old scene stays while the new one loads";
    EXPECT_EQ(GameObject::Find("Start line"), nullptr);
    engine.Frame(kFrame);
    progress.push_back(operation->progress());
  }

  ASSERT_TRUE(operation->isDone());
  EXPECT_EQ(progress.size(), 5u) << "three preparation frames and one to build";
  for (std::size_t i = 1; i < progress.size(); ++i) {
    EXPECT_GT(progress[i], progress[i - 1]) << "frame " << i;
  }
  // Full progress is kept for the frame that builds the scene; with the preparations done but
  // nothing built it must still be below one.
  EXPECT_LT(progress[progress.size() - 2], 1.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_THAT(steps, ElementsAre("track", "cars", "sky"));
  EXPECT_EQ(GameObject::Find("Bar"), nullptr);
  EXPECT_NE(GameObject::Find("Start line"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Level");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(SceneManagerTest, ALoadIsAppliedAtTheStartOfTheNextFrameWithEveryPreparation) {
  EXPECT_TRUE(SceneManager::LoadScene(1));
  // An index of -1 stands for no loaded scene, and shows that the request alone has not switched
  // anything.
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, -1);
  EXPECT_TRUE(steps.empty());
  engine.Frame(kFrame);
  // Unlike the asynchronous load, this one runs all three steps in a single frame, and the new
  // object also wakes, starts and updates in it.
  EXPECT_THAT(steps, ElementsAre("track", "cars", "sky"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Level");
  EXPECT_THAT(log.calls, ElementsAre("Start line:Awake", "Start line:OnEnable", "Start line:Start",
                                     "Start line:Update"));
}

TEST_F(SceneManagerTest, ScenesAreFoundByNameAndIndex) {
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
  EXPECT_EQ(SceneManager::BuildIndexOf("Level"), 1);
  EXPECT_EQ(SceneManager::BuildIndexOf("Garage"), -1);
  SceneManager::LoadScene("Level");
  engine.Frame(kFrame);
  // Held by value, because the next load replaces the active scene and the handles are compared
  // afterwards.
  const Scene level = SceneManager::GetActiveScene();
  SceneManager::LoadScene(0);
  engine.Frame(kFrame);
  const Scene loader = SceneManager::GetActiveScene();
  EXPECT_EQ(loader.name, "Loader");
  EXPECT_EQ(loader.buildIndex, 0);
  EXPECT_TRUE(loader.IsValid());
  EXPECT_NE(loader.handle, level.handle) << "each load is a new scene";
}

TEST_F(SceneManagerTest, AnUnknownSceneIsRefusedAndTheCurrentOneStays) {
  SceneManager::LoadScene(0);
  engine.Frame(kFrame);
  // Leaves only the refusals to count: three from LoadScene and two from LoadSceneAsync give the
  // five lines expected below.
  Log::Clear();

  EXPECT_FALSE(SceneManager::LoadScene("Garage"));
  // With two scenes registered, 2 is the first index past the end.
  EXPECT_FALSE(SceneManager::LoadScene(2));
  EXPECT_FALSE(SceneManager::LoadScene(-1));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Garage"), nullptr);
  EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
  engine.Frame(kFrame);

  EXPECT_EQ(SceneManager::GetActiveScene().name, "Loader");
  EXPECT_NE(GameObject::Find("Bar"), nullptr);
  EXPECT_EQ(Log::Lines().size(), 5u);
  EXPECT_EQ(Log::Lines().front().text, "LoadScene: no scene is named Garage");
}

TEST_F(SceneManagerTest, ListenersHearOfALoadOnceItsObjectsAreAwake) {
  std::vector<std::string> heard;
  // Notes the last hook logged when the listener is called. It is OnEnable, so listeners run after
  // the objects wake but before their Start.
  SceneManager::AddLoadedListener(
      [&](const Scene& scene) { heard.push_back(scene.name + " after " + log.calls.back()); });
  SceneManager::LoadScene(0);
  engine.Frame(kFrame);
  SceneManager::LoadScene(1);
  engine.Frame(kFrame);
  EXPECT_THAT(heard, ElementsAre("Loader after Bar:OnEnable", "Level after Start line:OnEnable"));
}

TEST_F(SceneManagerTest, ObjectsMadeWhileASceneIsLeftLeaveWithIt) {
  SceneManager::LoadScene(0);
  engine.Frame(kFrame);
  // Creates an object with no parent in the middle of the unload. It must be swept out with the
  // old scene and not slip into the new one.
  log.reactions["Bar:OnDestroy"] = [](RecordingComponent&) { GameObject::Create("Debris"); };
  SceneManager::LoadScene(1);
  engine.Frame(kFrame);
  EXPECT_EQ(GameObject::Find("Debris"), nullptr);
  EXPECT_NE(GameObject::Find("Start line"), nullptr);
}

}  // namespace
}  // namespace ringroad
