/*
 * Renders small scenes in a real window and checks the pixels that come back. A test opens the
 * window first, adds a camera, shapes and lights, draws a frame, and looks up where a world point
 * fell with PixelOf. That helper uses the current main camera and the 320 x 180 size, so it is
 * called after the camera is placed and does not suit another window size. Quality and render
 * settings are global and are put back by the base fixture's TearDown.
 */
#include <stb_image.h>

#include <filesystem>

#include "RenderScene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkidMarks.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

constexpr glm::vec4 kGreen{0.2f, 0.7f, 0.2f, 1.0f};
constexpr glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};

// The 0.05 margin keeps greys and near ties from counting. Channel 0 is red, 1 green and 2 blue,
// and the modulo reaches the other two: for 2 they are 0 and 1.
bool Dominant(const glm::vec3& rgb, int channel) {
  return rgb[channel] > rgb[(channel + 1) % 3] + 0.05f &&
         rgb[channel] > rgb[(channel + 2) % 3] + 0.05f;
}

int CountRed(const Pixels& image) {
  int red = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) red += Dominant(Rgb(image, {x, y}), 0);
  }
  return red;
}

glm::vec3 RgbOfPng(const unsigned char* pixels, int width, int x, int y) {
  // Four bytes a pixel, as stbi_load is asked for below. The cast comes first so that the product
  // is taken in size_t, not int.
  const unsigned char* p = pixels + (static_cast<std::size_t>(y) * width + x) * 4;
  return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

class RenderTest : public RenderScene {};

TEST_F(RenderTest, AScreenshotShowsSkyAboveGroundBelowAndTheWorldTheRightWayRound) {
  ASSERT_TRUE(Open());
  // The sky gradient covers the camera's background.
  AddCamera({0, 2, -10}, {10, 0, 0})->backgroundColor = kRed;
  AddShape(PlaneMesh(400, 400), kGreen, {0, 0, 0});
  AddShape(BoxMesh({2, 2, 2}), kRed, {4, 1, 5});
  AddShape(BoxMesh({1, 3, 1}), kWhite, {-4, 1.5f, 8});
  AddShape(TorusMesh(2, 0.4f), glm::vec4(1, 0.8f, 0, 1), {0, 2.5f, 12});
  AddSun({50, 30, 0});
  engine.Frame(1.0f / 60);

  TempDir temp;
  Screenshots::SetFolder(temp.path());
  ASSERT_EQ(Screenshots::Capture("scene"), "");
  int width = 0, height = 0, channels = 0;
  unsigned char* png =
      stbi_load((temp.path() / "scene.png").c_str(), &width, &height, &channels, 4);
  // The folder is global, so it is put back before the assertion, which leaves the test when it
  // fails.
  Screenshots::SetFolder({});
  ASSERT_TRUE(png);
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, kHeight);
  const glm::vec3 sky = RgbOfPng(png, width, width / 2, 2);
  // With a 60 degree view tilted 10 degrees down, the horizon falls near row 62 of 180, so row 54
  // is still sky.
  const glm::vec3 nearHorizon = RgbOfPng(png, width, width / 2, height * 3 / 10);
  const glm::vec3 ground = RgbOfPng(png, width, width / 2, height - 3);
  stbi_image_free(png);
  EXPECT_TRUE(Dominant(sky, 2)) << "sky " << sky.r << ' ' << sky.g << ' ' << sky.b;
  EXPECT_GT(nearHorizon.r, sky.r + 0.1f) << "the sky pales towards the horizon";
  EXPECT_TRUE(Dominant(ground, 1)) << "ground " << ground.r << ' ' << ground.g << ' ' << ground.b;

  const Pixels image = Screenshots::ReadPixels();
  const glm::ivec2 redBox = PixelOf({4, 1, 5});
  EXPECT_GT(redBox.x, kWidth / 2) << "+X is on the right";
  EXPECT_TRUE(Dominant(Rgb(image, redBox), 0));
}

TEST_F(RenderTest, FogTurnsFarThingsToTheFogColour) {
  ASSERT_TRUE(Open());
  AddCamera({0, 1, 0}, {0, 0, 0});
  AddShape(BoxMesh({2, 2, 2}), kWhite, {-2, 1, 8});
  AddShape(BoxMesh({30, 30, 2}), kWhite, {10, 1, 80});
  AddSun({50, 30, 0});
  RenderSettings::fog = true;
  RenderSettings::fogColor = {1, 0, 1, 1};
  // The near box's front at z = 7 lies before the fog starts and the far one's at 79 beyond where
  // it ends, so one pixel shows no fog and the other nothing else.
  RenderSettings::fogStartDistance = 10;
  RenderSettings::fogEndDistance = 50;
  const Pixels image = Draw();
  const glm::vec3 far = Rgb(image, PixelOf({10, 1, 79}));
  const glm::vec3 near = Rgb(image, PixelOf({-2, 1, 7}));
  EXPECT_NEAR(far.r, 1, 0.02f);
  EXPECT_NEAR(far.g, 0, 0.02f);
  EXPECT_NEAR(far.b, 1, 0.02f);
  EXPECT_GT(near.g, 0.3f) << "near things keep their own colour";
}

TEST_F(RenderTest, SwitchedOffLightsDarkenTheScene) {
  ASSERT_TRUE(Open());
  RenderSettings::ambientLight = glm::vec4(0.1f);
  AddCamera({0, 10, 0}, {90, 0, 0});
  AddShape(PlaneMesh(100, 100), kWhite, {0, 0, 0});
  Light* sun = AddSun({60, 0, 0}, 0.5f);
  GameObject* lampObject = GameObject::Create("Lamp");
  lampObject->transform().SetLocalPosition({3, 1, 0});
  Light* lamp = lampObject->AddComponent<Light>();
  lamp->type = LightType::Point;
  // The open spot is about 6 units from the lamp, out of its range of 4, so only the sun and the
  // ambient light reach it.
  lamp->range = 4;
  lamp->intensity = 2;
  const glm::ivec2 underLamp = PixelOf({3, 0, 0});
  const glm::ivec2 open = PixelOf({-3, 0, 0});

  const Pixels lit = Draw();
  EXPECT_GT(Brightness(lit, underLamp), Brightness(lit, open) + 0.2f);
  sun->SetEnabled(false);
  const Pixels noSun = Draw();
  EXPECT_LT(Brightness(noSun, open), Brightness(lit, open) - 0.3f);
  lamp->SetEnabled(false);
  const Pixels dark = Draw();
  EXPECT_NEAR(Brightness(dark, underLamp), 0.1f, 0.02f) << "ambient light only";
  EXPECT_NEAR(Brightness(dark, open), 0.1f, 0.02f);
}

TEST_F(RenderTest, TheSunCastsShadowsWhenTheQualityAllows) {
  ASSERT_TRUE(Open());
  AddCamera({0, 20, 0}, {90, 0, 0});
  AddShape(PlaneMesh(100, 100), kWhite, {0, 0, 0});
  AddShape(BoxMesh({2, 2, 2}), kWhite, {0, 3, 0});
  AddSun({45, 90, 0});  // travelling down and along +X
  // The light drops one unit for each unit along +X, so the box, centred 3 up, throws its shadow
  // around x = 3, from 1 to 5. The point at -3 is the same distance from the camera but in the
  // sun.
  const glm::ivec2 shade = PixelOf({3, 0, 0}), sunny = PixelOf({-3, 0, 0});
  const Pixels shadowed = Draw();
  EXPECT_LT(Brightness(shadowed, shade), Brightness(shadowed, sunny) - 0.3f);
  EXPECT_GT(Brightness(shadowed, PixelOf({0, 4, 0})), 0.8f) << "the box's outer top is drawn";
  QualitySettings::SetQualityLevel(0);
  const Pixels flat = Draw();
  EXPECT_NEAR(Brightness(flat, shade), Brightness(flat, sunny), 0.02f);
}

// Not a pixel test, so it runs once, off screen, not again in the X11 window.
class RenderScaleTest : public RenderScene {};

TEST_F(RenderScaleTest, TheWorldsScaleClimbsOnFastFramesAndStartsAtEachQualityLevelsFloor) {
  ASSERT_TRUE(Open());
  AddCamera({0, 2, -10}, {10, 0, 0});
  const auto fastBatch = [this] {
    for (int i = 0; i < RenderScaleGovernor::kFramesJudged; ++i) {
      // Frame times are handed in, not measured, so the result does not depend on the machine's
      // speed. Two batches take the scale from 0.5 through 0.625 to 0.75.
      renderer->ObserveFrame(0.001f, 1.0f / 60);
    }
    Draw();
  };
  Draw();
  EXPECT_EQ(renderer->renderScale(), 0.5f) << "a renderer never told its frame times";
  fastBatch();
  fastBatch();
  EXPECT_EQ(renderer->renderScale(), 0.75f);
  QualitySettings::SetQualityLevel(0);
  fastBatch();
  EXPECT_EQ(renderer->renderScale(), 0.5f) << "the fastest level keeps to its floor";
  QualitySettings::SetQualityLevel(2);
  Draw();
  EXPECT_EQ(renderer->renderScale(), 0.5f) << "a level starts at its floor";
}

TEST_F(RenderTest, AShadowMapKeptBetweenRedrawsStaysWhereItFell) {
  ASSERT_TRUE(Open());
  Camera* camera = AddCamera({0, 20, 0}, {90, 0, 0});
  AddShape(PlaneMesh(100, 100), kWhite, {0, 0, 0});
  AddShape(BoxMesh({2, 2, 2}), kWhite, {0, 3, 0});
  AddSun({45, 90, 0});
  QualitySettings::SetQualityLevel(1);
  ASSERT_EQ(QualitySettings::current().shadowInterval, 2);
  Draw();
  // The next frame fits the light's view to the moved camera but keeps the map drawn before.
  camera->transform().SetLocalPosition({6, 20, 0});
  const Pixels kept = Draw();
  // PixelOf now follows the moved camera. Reading the old map through the newly fitted light view
  // would shift the shadow away from x = 3.
  EXPECT_LT(Brightness(kept, PixelOf({3, 0, 0})), Brightness(kept, PixelOf({-3, 0, 0})) - 0.3f);
}

TEST_F(RenderTest, FieldOfViewAndFarClipAreHonoured) {
  ASSERT_TRUE(Open());
  Camera* camera = AddCamera({0, 0, 0}, {0, 0, 0});
  AddShape(BoxMesh({1, 1, 1}), kRed, {0, 0, 20});
  AddSun({50, 30, 0});
  const int wide = CountRed(Draw());
  camera->fieldOfView = 30;
  const int narrow = CountRed(Draw());
  EXPECT_GT(wide, 20);
  // Halving 60 degrees enlarges the area by (tan 30 / tan 15)^2, about 4.6 times.
  EXPECT_GT(narrow, 3 * wide) << "a narrower view magnifies";
  // The box's front is at 19.5, so a far plane at 15 cuts off all of it.
  camera->farClipPlane = 15;
  EXPECT_EQ(CountRed(Draw()), 0);
}

TEST_F(RenderTest, ParticlesAreDrawnAsBillboards) {
  ASSERT_TRUE(Open());
  Camera* camera = AddCamera({0, 0, 0}, {0, 0, 0});
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = {0, 0, 0, 1};
  // Construction holds the system back until its fields are set; woken earlier, it would start
  // with its defaults.
  engine.BeginConstruction();
  GameObject* puff = GameObject::Create("Puff");
  puff->transform().SetLocalPosition({0, 0, 5});
  auto* particles = puff->AddComponent<ParticleSystem>();
  particles->burstCount = 20;
  particles->emissionRate = 0;
  // Without speed the particles stay stacked on the point that is sampled, and the opaque white
  // end colour keeps them from fading out.
  particles->startSpeed = 0;
  particles->startSize = 1;
  particles->endColor = glm::vec4(1.0f);
  engine.EndConstruction();
  const Pixels image = Draw();
  EXPECT_GT(Brightness(image, PixelOf({0, 0, 5})), 0.9f);
  EXPECT_LT(Brightness(image, {2, 2}), 0.01f);
}

// A shape that glows its colour whatever the light.
MeshRenderer* Glowing(MeshRenderer* renderer, const glm::vec3& glow) {
  // This changes the shape's own material, which AddShape makes anew on each call, so no other
  // shape lights up.
  renderer->material->SetColor(Material::kEmissionColor, glm::vec4(glow, 1));
  return renderer;
}

TEST_F(RenderTest, AFadedMeshShowsWhatStandsBehindItThroughIt) {
  ASSERT_TRUE(Open());
  Camera* camera = AddCamera({0, 0, 0}, {0, 0, 0});
  camera->clearFlags = CameraClearFlags::SolidColor;
  const glm::vec4 black(0, 0, 0, 1);
  Glowing(AddShape(BoxMesh({20, 20, 1}), black, {0, 0, 12}), {0, 1, 0});
  MeshRenderer* front = Glowing(AddShape(BoxMesh({2, 2, 1}), black, {0, 0, 5}), {1, 0, 0});
  const glm::ivec2 centre = PixelOf({0, 0, 5});
  EXPECT_LT(Rgb(Draw(), centre).g, 0.05f) << "solid, it hides what is behind";
  front->fade = 0.3f;
  const glm::vec3 seen = Rgb(Draw(), centre);
  // The blend is 0.3 x red + (1 - 0.3) x green, giving 0.3 and 0.7; a mesh that stayed solid would
  // give 1 and 0.
  EXPECT_NEAR(seen.r, 0.3f, 0.05f);
  EXPECT_NEAR(seen.g, 0.7f, 0.05f);
}

TEST_F(RenderTest, SkidMarksDarkenTheGroundUnderThemAndFadeWithAge) {
  ASSERT_TRUE(Open());
  Camera* camera = AddCamera({0, 5, 0}, {90, 0, 0});
  camera->clearFlags = CameraClearFlags::SolidColor;
  // Centred at -0.1 and 0.2 thick, the slab has its top at y = 0, the height at which the marks
  // are laid. It glows white, so a fresh mark's brightness is 1 minus its alpha.
  Glowing(AddShape(BoxMesh({20, 0.2f, 20}), glm::vec4(0, 0, 0, 1), {0, -0.1f, 0}), {1, 1, 1});
  auto* marks = GameObject::Create("Marks")->AddComponent<SkidMarks>();
  marks->width = 1;
  marks->lifetime = 1;
  for (const float z : {-3.0f, 0.0f, 3.0f}) marks->Lay(0, {0, 0, z}, {0, 1, 0});
  const glm::ivec2 mark = PixelOf({0, 0, 0}), beside = PixelOf({3, 0, 0});
  Pixels image = Draw();
  EXPECT_GT(Brightness(image, beside), 0.95f);
  EXPECT_NEAR(Brightness(image, mark), 1 - marks->color.a, 0.05f);
  // 30 frames are half of the one second lifetime, so the mark is lighter but not yet gone.
  for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60);
  image = Draw();
  EXPECT_GT(Brightness(image, mark), 1 - marks->color.a) << "half faded";
  EXPECT_LT(Brightness(image, mark), 0.95f);
}

TEST_F(RenderTest, MeshesGiveBackTheirGpuCopiesWhenTheyDie) {
  ASSERT_TRUE(Open());
  AddCamera({0, 0, 0}, {0, 0, 0});
  // AddShape moves the only reference into the renderer, so the mesh dies with its object and the
  // count can drop.
  MeshRenderer* doomed = AddShape(BoxMesh({1, 1, 1}), kRed, {-1, 0, 5});
  AddShape(SphereMesh(0.5f), kRed, {1, 0, 5});
  Draw();
  EXPECT_EQ(renderer->uploadedMeshCount(), 2u);
  Object::Destroy(&doomed->gameObject());
  Draw();  // destroyed at the end of this frame
  Draw();
  EXPECT_EQ(renderer->uploadedMeshCount(), 1u);
}

TEST_F(RenderTest, AOnePixelWindowRendersAndCaptures) {
  ASSERT_TRUE(Open(1, 1));
  AddCamera({0, 2, -10}, {10, 0, 0});
  AddShape(PlaneMesh(100, 100), kGreen, {0, 0, 0});
  AddSun({50, 30, 0});
  const Pixels image = Draw();
  EXPECT_EQ(image.width, 1);
  EXPECT_EQ(image.height, 1);
  TempDir temp;
  Screenshots::SetFolder(temp.path());
  EXPECT_EQ(Screenshots::Capture("tiny"), "");
  Screenshots::SetFolder({});
  EXPECT_TRUE(std::filesystem::exists(temp.path() / "tiny.png"));
}

TEST_F(RenderTest, CapturesStayInsideTheScreenshotFolder) {
  ASSERT_TRUE(Open());
  AddCamera({0, 0, 0}, {0, 0, 0});
  TempDir temp;
  // Two levels deep, so that following "../../" would land in etc under the temporary folder. Only
  // the last part of the name is kept, and the folder, which does not exist yet, is made on the
  // way.
  const std::filesystem::path folder = temp.path() / "shots" / "deep";
  Screenshots::SetFolder(folder);
  EXPECT_EQ(Screenshots::Capture("../../etc/x"), "");
  Screenshots::SetFolder({});
  EXPECT_TRUE(std::filesystem::exists(folder / "x.png"));
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "etc"));
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "shots" / "etc"));
}

}  // namespace
}  // namespace ringroad
