#include <algorithm>

#include "RenderScene.h"
#include "platform/render/TextureLibrary.h"

namespace ringroad {
namespace {

// A lit box on a textured plane, the picture the renderer's look is judged by.
class SurfaceLookTest : public RenderScene {
 protected:
  MeshRenderer* AddTexturedPlane(const char* texture, float tiling) {
    MeshRenderer* plane = AddShape(PlaneMesh(60, 60), glm::vec4(1.0f), {0, 0, 0});
    plane->material->SetTexture(TextureLibrary::Get(texture), glm::vec2(tiling));
    return plane;
  }

  // The spread of brightness over part of a face, sampled on a grid from a corner along two
  // edges.
  float Spread(const Pixels& image, const Vector3& corner, const Vector3& across,
               const Vector3& up) const {
    float low = 1, high = 0;
    for (int i = 0; i <= 8; ++i) {
      for (int j = 0; j <= 8; ++j) {
        const Vector3 at = corner + across * (i / 8.0f) + up * (j / 8.0f);
        const float brightness = Brightness(image, PixelOf(at));
        low = std::min(low, brightness);
        high = std::max(high, brightness);
      }
    }
    return high - low;
  }
};

TEST_F(SurfaceLookTest, LitFacesOfABoxShowNoShadowAcne) {
  ASSERT_TRUE(Open());
  AddCamera({-3.2f, 3.2f, -3.2f}, {30, 45, 0});
  AddTexturedPlane("grass", 4);
  AddShape(BoxMesh({2, 2, 2}), glm::vec4(0.9f, 0.9f, 0.9f, 1), {0, 1, 0});
  AddSun({40, 0, 0});  // down and along +Z
  for (int quality : {1, 2}) {
    QualitySettings::SetQualityLevel(quality);
    const Pixels image = Draw();
    // The face towards the sun and the top, each away from its edges.
    EXPECT_LT(Spread(image, {-0.6f, 0.4f, -1.001f}, {1.2f, 0, 0}, {0, 1.2f, 0}), 0.03f) << quality;
    EXPECT_LT(Spread(image, {-0.6f, 2.001f, -0.6f}, {1.2f, 0, 0}, {0, 0, 1.2f}), 0.03f) << quality;
    EXPECT_LT(Brightness(image, PixelOf({-0.8f, 0, 2.8f})),
              0.7f * Brightness(image, PixelOf({-3, 0, 3})))
        << "the box still shades the ground behind it at quality " << quality;
  }
}

TEST_F(SurfaceLookTest, ATextureRepeatsAtItsTiling) {
  ASSERT_TRUE(Open());
  AddCamera({0, 8, 0}, {90, 0, 0});
  AddTexturedPlane("kerb", 2);  // red and white every metre
  AddSun({70, 0, 0});
  const Pixels image = Draw();
  int flips = 0;
  bool red = false;
  for (float x = -4.5f; x <= 4.5f; x += 0.05f) {
    const glm::vec3 rgb = Rgb(image, PixelOf({x, 0, 0.5f}));
    const bool isRed = rgb.r > rgb.g + 0.25f;
    if (x > -4.5f && isRed != red) ++flips;
    red = isRed;
  }
  EXPECT_EQ(flips, 9) << "one change of colour a metre";
}

TEST_F(SurfaceLookTest, EdgesAreBlendedAtTheFinerQualities) {
  ASSERT_TRUE(Open());
  Camera* camera = AddCamera({0, 0, -6}, {0, 0, 0});
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = glm::vec4(1.0f);
  MeshRenderer* box = AddShape(BoxMesh({2, 2, 2}), glm::vec4(0, 0, 0, 1), {0, 0, 0});
  box->transform().SetLocalEulerAngles({0, 0, 20});  // slanted edges step on every row
  for (int quality : {1, 2}) {
    QualitySettings::SetQualityLevel(quality);
    const Pixels image = Draw();
    int blended = 0;
    for (int y = kHeight / 3; y < 2 * kHeight / 3; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const float brightness = Brightness(image, {x, y});
        blended += brightness > 0.2f && brightness < 0.8f;
      }
    }
    // Each row crosses the box's two slanted sides.
    EXPECT_GE(blended, kHeight / 3 * 2) << "quality " << quality;
  }
}

}  // namespace
}  // namespace ringroad
