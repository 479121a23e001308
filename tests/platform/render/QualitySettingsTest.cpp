/*
 * Checks what a quality level changes in the engine, and how the level and the main camera are
 * reached by class and field name. The level is global state, so the fixture puts the default back
 * after each test, and it registers the render classes before any lookup. Get and Set go through
 * the class registry, while the other calls use the types directly.
 */
#include "platform/render/QualitySettings.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameView.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderClasses.h"

namespace ringroad {
namespace {

class QualitySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterRenderClasses(); }
  void TearDown() override { QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel); }

  static Value Get(std::string_view className, std::string_view field) {
    // The object is null because these fields are used without an instance. The lookups are
    // dereferenced unchecked, so the class and field have to be registered.
    return ClassRegistry::Instance().Find(className)->FindField(field)->get(nullptr);
  }
  static bool Set(std::string_view className, std::string_view field, Value value) {
    return ClassRegistry::Instance().Find(className)->FindField(field)->set(nullptr, value);
  }

  Engine engine;
};

TEST_F(QualitySettingsTest, EachLevelScalesShadowsDrawDistanceAndParticles) {
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->farClipPlane = 1000;
  GameObject::Create("Sun")->AddComponent<Light>();
  auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  sparks->maxParticles = 200;
  // The rows expect 0.5, 0.75 and 1 times the far plane of 1000, and a quarter, half and all of
  // the 200 particles. A map size of 0 stands for a frame without a shadow.
  const struct {
    int level;
    int shadowMapSize;
    float drawDistance;
    int particles;
  } rows[] = {{0, 0, 500, 50}, {1, 1024, 750, 100}, {2, 1024, 1000, 200}};
  for (const auto& row : rows) {
    QualitySettings::SetQualityLevel(row.level);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), row.level);
    const auto frame = BuildFrameView(1280, 720);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->shadow ? frame->shadow->mapSize : 0, row.shadowMapSize) << row.level;
    EXPECT_FLOAT_EQ(camera->drawDistance(), row.drawDistance) << row.level;
    EXPECT_EQ(sparks->capacity(), row.particles) << row.level;
  }
}

TEST_F(QualitySettingsTest, LevelIsClampedAndReachableByName) {
  // A level out of range is accepted and clamped to 0..2, so the setter still returns true.
  EXPECT_TRUE(Set("QualitySettings", "level", 7));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_TRUE(Set("QualitySettings", "level", -1));
  EXPECT_EQ(std::get<int>(Get("QualitySettings", "level").data), 0);
}

TEST_F(QualitySettingsTest, MainCameraFieldsActOnTheTaggedCamera) {
  EXPECT_EQ(std::get<float>(Get("MainCamera", "farClipPlane").data), 0) << "no camera yet";
  EXPECT_TRUE(Set("MainCamera", "fieldOfView", 30.0f)) << "ignored, not refused";

  // Created first and left untagged, so that the tag, not the order, has to decide.
  auto* first = GameObject::Create("Mirror")->AddComponent<Camera>();
  GameObject* mainObject = GameObject::Create("Main");
  mainObject->SetTag("MainCamera");
  auto* tagged = mainObject->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), tagged);
  EXPECT_TRUE(Set("MainCamera", "farClipPlane", 250.0f));
  EXPECT_TRUE(Set("MainCamera", "fieldOfView", 45.0f));
  EXPECT_EQ(tagged->farClipPlane, 250);
  EXPECT_EQ(std::get<float>(Get("MainCamera", "fieldOfView").data), 45);
  // 60 also shows that the 30 written before there was a camera was not kept for it.
  EXPECT_EQ(first->fieldOfView, 60) << "the untagged camera keeps its own";

  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first) << "without a tagged camera the first enabled one is main";
}

}  // namespace
}  // namespace ringroad
