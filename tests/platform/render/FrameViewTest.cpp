/*
 * Builds small scenes and checks what BuildFrameView collects from them: opaque and faded meshes,
 * lights, shadow casters and the camera matrices. The fixture's Engine is constructed before SetUp
 * creates the camera, and each test then adds its own boxes or lamps and looks for them in the
 * frame by renderer pointer. A frame reflects the scene at the time of the call, so tests build a
 * new one after every change. The quality level is global, so TearDown puts the default back for
 * the next test.
 */
#include "platform/render/FrameView.h"

#include <gtest/gtest.h>

#include "platform/core/DrawnPose.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/QualitySettings.h"

namespace ringroad {
namespace {

class FrameViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->farClipPlane = 1000;
  }
  void TearDown() override { QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel); }

  MeshRenderer* BoxAt(const Vector3& position) {
    GameObject* box = GameObject::Create("Box");
    box->transform().SetLocalPosition(position);
    auto* renderer = box->AddComponent<MeshRenderer>();
    renderer->mesh = BoxMesh({1, 1, 1});
    return renderer;
  }

  // Looks only in the opaque list, so a faded mesh counts as not drawn here.
  static bool Draws(const FrameView& frame, const MeshRenderer* renderer) {
    return std::any_of(frame.opaque.begin(), frame.opaque.end(),
                       [&](const DrawItem& item) { return item.renderer == renderer; });
  }

  Engine engine;
  Camera* camera = nullptr;
};

TEST_F(FrameViewTest, TheGameWorldIsSeenWithXToTheRightAndYUp) {
  const auto frame = BuildFrameView(1280, 720);
  ASSERT_TRUE(frame);
  auto screen = [&](const glm::vec3& world) {
    const glm::vec4 clip = frame->projection * frame->view * glm::vec4(world, 1.0f);
    // Dividing by w turns clip space into screen space with the origin in the middle, so the signs
    // below mean right of and above the center.
    return glm::vec3(clip) / clip.w;
  };
  EXPECT_GT(screen({1, 0, 10}).x, 0);
  EXPECT_GT(screen({0, 1, 10}).y, 0);
  EXPECT_LT(screen({0, 0, 10}).z, screen({0, 0, 20}).z) << "farther is deeper";
}

TEST_F(FrameViewTest, CullsWhatIsBehindTheCameraOrBeyondTheDrawDistance) {
  const MeshRenderer* ahead = BoxAt({0, 0, 10});
  const MeshRenderer* behind = BoxAt({0, 0, -10});
  // Chosen to lie between the two draw distances: inside the full 1000, but beyond the 500 that
  // the lowest quality leaves.
  const MeshRenderer* far = BoxAt({0, 0, 600});
  // Placed in plain view beside the first box, so being inactive is the only reason to leave it
  // out.
  const MeshRenderer* hidden = BoxAt({3, 0, 10});
  hidden->gameObject().SetActive(false);

  auto frame = BuildFrameView(1280, 720);
  EXPECT_TRUE(Draws(*frame, ahead));
  EXPECT_FALSE(Draws(*frame, behind));
  EXPECT_TRUE(Draws(*frame, far));
  EXPECT_FALSE(Draws(*frame, hidden));

  QualitySettings::SetQualityLevel(0);
  frame = BuildFrameView(1280, 720);
  EXPECT_TRUE(Draws(*frame, ahead));
  EXPECT_FALSE(Draws(*frame, far)) << "the lowest quality draws half the far clip";
}

TEST_F(FrameViewTest, ThingsOnlyAFewPixelsAcrossAreLeftOutBelowTheFinestQuality) {
  const MeshRenderer* near = BoxAt({0, 0, 20});   // about 27 pixels in radius on 720 rows
  // 200 is within even the halved draw distance of 500, so only its size on screen can drop this
  // box.
  const MeshRenderer* tiny = BoxAt({0, 0, 200});  // about 3
  const struct {
    int quality;
    bool drawsTiny;
  } rows[] = {{0, false}, {1, false}, {2, true}};
  for (const auto& row : rows) {
    QualitySettings::SetQualityLevel(row.quality);
    const auto frame = BuildFrameView(1280, 720);
    EXPECT_TRUE(Draws(*frame, near)) << row.quality;
    EXPECT_EQ(Draws(*frame, tiny), row.drawsTiny) << row.quality;
  }
}

TEST_F(FrameViewTest, SwitchedOffLightsAreLeftOutAndTheNearestPointLightsKept) {
  auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
  sun->intensity = 2;
  for (int i = 0; i < 10; ++i) {
    GameObject* lamp = GameObject::Create("Lamp");
    // Runs from z 100 for the first lamp down to 10 for the last. The nearest are created last, so
    // keeping lamps in order of creation would fail the test.
    lamp->transform().SetLocalPosition({0, 0, static_cast<float>(10 * (10 - i))});
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
  }
  auto frame = BuildFrameView(1280, 720);
  ASSERT_EQ(frame->directionalLights.size(), 1u);
  // The light's color reaches the frame already multiplied by its intensity of 2.
  EXPECT_EQ(frame->directionalLights[0].color, glm::vec3(2.0f));
  const int kept = QualitySettings::current().pointLights;
  ASSERT_EQ(frame->pointLights.size(), static_cast<std::size_t>(kept));
  EXPECT_EQ(frame->pointLights.front().position.z, 10);
  // Lamps stand 10 apart, so the farthest one kept is at 10 times their number: with four kept, at
  // 40.
  EXPECT_EQ(frame->pointLights.back().position.z, 10 * kept);

  sun->SetEnabled(false);
  frame = BuildFrameView(1280, 720);
  EXPECT_TRUE(frame->directionalLights.empty());
  EXPECT_FALSE(frame->shadow) << "no sun, no shadow map";
}

TEST_F(FrameViewTest, ShadowCastersMayStandOutsideTheView) {
  GameObject::Create("Sun")->AddComponent<Light>()->transform().SetLocalEulerAngles({90, 0, 0});
  // Out of the camera's sight, yet its shadow could fall into the view, so culling for the shadow
  // map must not use the view alone.
  MeshRenderer* behind = BoxAt({0, 0, -3});
  MeshRenderer* shy = BoxAt({0, 0, 5});
  shy->castShadows = false;
  const auto frame = BuildFrameView(1280, 720);
  ASSERT_TRUE(frame->shadow);
  const auto& casters = frame->shadow->casters;
  // Counting, rather than searching, also catches a caster listed twice.
  EXPECT_EQ(std::count_if(casters.begin(), casters.end(),
                          [&](const DrawItem& item) { return item.renderer == behind; }),
            1);
  EXPECT_EQ(std::count_if(casters.begin(), casters.end(),
                          [&](const DrawItem& item) { return item.renderer == shy; }),
            0);
}

TEST_F(FrameViewTest, SeeThroughMeshesAreKeptApartAndListedFarthestFirst) {
  const MeshRenderer* solid = BoxAt({0, 0, 8});
  MeshRenderer* near = BoxAt({0, 0, 5});
  // Created after the near box, so the expected order, far first, cannot come from the order of
  // creation.
  MeshRenderer* far = BoxAt({0, 0, 20});
  near->fade = far->fade = 0.4f;
  const auto frame = BuildFrameView(1280, 720);
  ASSERT_EQ(frame->faded.size(), 2u);
  EXPECT_EQ(frame->faded[0].renderer, far) << "blended over what lies behind it";
  EXPECT_EQ(frame->faded[1].renderer, near);
  EXPECT_TRUE(Draws(*frame, solid));
  EXPECT_FALSE(Draws(*frame, near)) << "not drawn solid as well";
}

TEST_F(FrameViewTest, NothingToDrawWithoutAnEnabledCamera) {
  camera->SetEnabled(false);
  EXPECT_FALSE(BuildFrameView(1280, 720));
}

// Shows its object a fixed distance off its real place, as a body between two steps would be.
class OffsetPose : public Component, public DrawnPoseSource {
  RINGROAD_CLASS(OffsetPose)

 public:
  bool DrawnWorldPose(Vector3& position, Quaternion& rotation) const override {
    // Worked out from the real pose on each call, so the offset of 2 does not build up from frame
    // to frame and the transform itself is left alone.
    position = transform().position() + Vector3(0, 2, 0);
    rotation = transform().rotation();
    return true;
  }
  // Attaching and detaching with the enabled state keeps the registration from outlasting the
  // component's active time.
  void OnEnable() override { DrawnPose::Attach(transform(), *this); }
  void OnDisable() override { DrawnPose::Detach(transform()); }
};

TEST_F(FrameViewTest, MeshesAreDrawnAtTheDrawnPoseOfWhatMovesThem) {
  MeshRenderer* body = BoxAt({0, 0, 10});
  body->gameObject().AddComponent<OffsetPose>();
  // The part has no pose source of its own. Its real place is (1, 0, 10), and it must be drawn at
  // (1, 2, 10) because its parent is shifted.
  GameObject* part = GameObject::Create("Part", &body->gameObject());
  part->transform().SetLocalPosition({1, 0, 0});
  auto* partRenderer = part->AddComponent<MeshRenderer>();
  partRenderer->mesh = body->mesh;

  const auto frame = BuildFrameView(1280, 720);
  ASSERT_EQ(frame->opaque.size(), 2u);
  for (const DrawItem& item : frame->opaque) {
    const glm::vec3 real = item.renderer->transform().position();
    // glm stores matrices by column, so model[3] is the translation, the place where the mesh is
    // drawn.
    EXPECT_EQ(glm::vec3(item.model[3]), real + glm::vec3(0, 2, 0));
  }
  EXPECT_EQ(body->transform().position(), Vector3(0, 0, 10)) << "the real pose stays";
}

}  // namespace
}  // namespace ringroad
