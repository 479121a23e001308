/*
 * Builds mesh shapes and checks them by geometry alone, without drawing. The parameterised test
 * makes a solid from a table row and passes it to three helpers, which pair up triangle edges to
 * find gaps, sum a signed volume and compare vertex normals with their faces. The volume only
 * means something on a closed surface, so read an edge failure first. Separate tests cover the
 * plane, which is no solid, and the combining of parts.
 */
#include "platform/render/MeshShapes.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace ringroad {
namespace {

using Key = std::tuple<long, long, long>;

// Rounds to steps of 1/10000, so that corners stored several times with different normals, or with
// small float errors, count as one point: 0.5 and 0.500001 both give 5000.
Key KeyOf(const glm::vec3& p) {
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

glm::vec3 Corner(const Mesh& mesh, std::size_t index) {
  return mesh.vertices()[mesh.indices()[index]].position;
}

// Closed and consistently wound: every edge is walked once each way.
bool IsClosed(const Mesh& mesh) {
  // Edges are directed, so two triangles sharing a side add A to B and B to A. A hole leaves an
  // edge without its reverse, and a flipped triangle repeats a direction, making its count 2.
  std::map<std::pair<Key, Key>, int> edges;
  for (std::size_t t = 0; t + 2 < mesh.indices().size(); t += 3) {
    for (std::size_t e = 0; e < 3; ++e) {
      ++edges[{KeyOf(Corner(mesh, t + e)), KeyOf(Corner(mesh, t + (e + 1) % 3))}];
    }
  }
  for (const auto& [edge, count] : edges) {
    auto reverse = edges.find({edge.second, edge.first});
    if (count != 1 || reverse == edges.end() || reverse->second != 1) return false;
  }
  // An empty mesh has no edge that could fail the loop, so it is refused here.
  return !edges.empty();
}

// Positive when the faces wind outward.
double SignedVolume(const Mesh& mesh) {
  double volume = 0;
  for (std::size_t t = 0; t + 2 < mesh.indices().size(); t += 3) {
    // Each triangle forms a tetrahedron with the origin, negative when the triangle faces the
    // origin. On a closed mesh the parts outside the solid cancel, so the origin need not lie
    // inside it.
    volume += glm::dot(Corner(mesh, t), glm::cross(Corner(mesh, t + 1), Corner(mesh, t + 2))) / 6.0;
  }
  return volume;
}

// Every vertex normal is its face's, pointing away from `inside` (a point inside the solid
// next to that face).
int NormalsAgainstFaceOrInward(const Mesh& mesh,
                               const std::function<glm::vec3(glm::vec3)>& inside) {
  int wrong = 0;
  for (std::size_t t = 0; t + 2 < mesh.indices().size(); t += 3) {
    const glm::vec3 a = Corner(mesh, t), b = Corner(mesh, t + 1), c = Corner(mesh, t + 2);
    const glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
    const glm::vec3 centre = (a + b + c) / 3.0f;
    for (std::size_t i = 0; i < 3; ++i) {
      const glm::vec3 normal = mesh.vertices()[mesh.indices()[t + i]].normal;
      // Counts corners, so one bad triangle can add 3. The 0.999 limit allows about 2.5 degrees,
      // which smoothed normals on a coarse shape would exceed. The second test catches faces
      // turned inward together with their normals.
      if (glm::dot(normal, face) < 0.999f || glm::dot(normal, centre - inside(centre)) <= 0) {
        ++wrong;
      }
    }
  }
  return wrong;
}

glm::vec3 Origin(glm::vec3) {
  return glm::vec3(0.0f);
}

struct SolidCase {
  std::string name;
  std::function<std::shared_ptr<Mesh>()> make;
  double volume;
  double tolerance;  // relative: faceted solids hold less than the round ones they stand for
  // Takes a face's centre and gives a point the face must look away from; a ring or a model of
  // several parts needs one that follows the face.
  std::function<glm::vec3(glm::vec3)> inside;
};

void PrintTo(const SolidCase& row, std::ostream* out) {
  *out << row.name;
}

class SolidTest : public ::testing::TestWithParam<SolidCase> {};

TEST_P(SolidTest, IsClosedWithOutwardNormalsAndItsVolume) {
  const auto mesh = GetParam().make();
  EXPECT_TRUE(IsClosed(*mesh));
  EXPECT_NEAR(SignedVolume(*mesh), GetParam().volume, GetParam().volume * GetParam().tolerance);
  EXPECT_EQ(NormalsAgainstFaceOrInward(*mesh, GetParam().inside), 0);
}

constexpr double kPi = 3.14159265358979;

INSTANTIATE_TEST_SUITE_P(
    Shapes, SolidTest,
    ::testing::Values(
        SolidCase{"Box",
                  [] {
                    return BoxMesh({2, 3, 4});
                  },
                  24, 1e-5, Origin},
        // Twelve sides around a unit circle enclose an area of exactly 3.
        SolidCase{"Cylinder", [] { return CylinderMesh(1, 2, 12); }, 6, 1e-5, Origin},
        // A third of the same prism.
        SolidCase{"Cone", [] { return ConeMesh(1, 2, 12); }, 2, 1e-5, Origin},
        SolidCase{"Sphere", [] { return SphereMesh(1, 12, 8); }, 4 * kPi / 3, 0.15, Origin},
        // A head-sized sphere is cut coarser and holds a little less of its ball.
        SolidCase{"SmallSphere", [] { return SphereMesh(0.25f); }, 4 * kPi / 3 / 64, 0.2, Origin},
        SolidCase{"Torus", [] { return TorusMesh(2, 0.5f, 24, 8); }, 2 * kPi* kPi * 2 * 0.25, 0.15,
                  [](glm::vec3 p) { return 2.0f * glm::normalize(glm::vec3(p.x, p.y, 0)); }},
        SolidCase{"Ramp",
                  [] {
                    // Half of a 2 x 1 x 4 box holds 4. The inside point sits off centre because a
                    // slope cut through the middle of the box passes through the origin, and the
                    // outward check needs a distance above zero.
                    return RampMesh({2, 1, 4});
                  },
                  4, 1e-5, [](glm::vec3) { return glm::vec3(0, -0.25f, 0.5f); }},
        // A frustum of a square pyramid, h/3 (A + a + sqrt(Aa)), given either way round.
        SolidCase{"Loft",
                  [] {
                    // Areas 4 and 1, one unit apart, give (4 + 1 + sqrt(4)) / 3 = 7/3.
                    return LoftMesh(
                        {{{-1, -1, -0.5f}, {1, -1, -0.5f}, {1, 1, -0.5f}, {-1, 1, -0.5f}},
                         {{-0.5f, -0.5f, 0.5f},
                          {0.5f, -0.5f, 0.5f},
                          {0.5f, 0.5f, 0.5f},
                          {-0.5f, 0.5f, 0.5f}}});
                  },
                  7.0 / 3, 1e-5, Origin},
        SolidCase{"LoftWoundClockwise",
                  [] {
                    return LoftMesh(
                        {{{-1, 1, -0.5f}, {1, 1, -0.5f}, {1, -1, -0.5f}, {-1, -1, -0.5f}},
                         {{-0.5f, 0.5f, 0.5f},
                          {0.5f, 0.5f, 0.5f},
                          {0.5f, -0.5f, 0.5f},
                          {-0.5f, -0.5f, 0.5f}}});
                  },
                  7.0 / 3, 1e-5, Origin},
        SolidCase{
            "MirroredParts",
            [] {
              // The box adds 1 and the ramp 0.5. A scale of -1 in X reverses the ramp's winding,
              // so its triangles have to be turned back, or it would count as -0.5.
              return CombineMeshes({{BoxMesh({1, 1, 1}), {-1, 0, 0}},
                                    {RampMesh({1, 1, 1}), {1, 0, 0}, {}, {-1, 1, 1}}});
            },
            1.5, 1e-5,
            [](glm::vec3 p) { return glm::vec3(p.x < 0 ? -1 : 1, -0.25f, p.x < 0 ? 0 : 0.2f); }}),
    CaseName());

TEST(PlaneMeshTest, FacesUpOverItsArea) {
  const auto plane = PlaneMesh(4, 6);
  ASSERT_EQ(plane->triangleCount(), 2);
  for (const MeshVertex& vertex : plane->vertices()) {
    EXPECT_EQ(vertex.normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(vertex.position.y, 0);
  }
  EXPECT_EQ(plane->boundsMin(), glm::vec3(-2, 0, -3));
  EXPECT_EQ(plane->boundsMax(), glm::vec3(2, 0, 3));
  // Wound counter-clockwise around the up normal.
  const glm::vec3 a = Corner(*plane, 0), b = Corner(*plane, 1), c = Corner(*plane, 2);
  EXPECT_GT(glm::cross(b - a, c - a).y, 0);
}

TEST(CombineMeshesTest, PlacesTurnsAndTintsEachPart) {
  const auto wheel = CylinderMesh(0.5f, 0.2f, 8);
  const auto model = CombineMeshes({
      {BoxMesh({2, 1, 4}), {0, 1, 0}, {}, {1, 1, 1}, {1, 0, 0, 1}},
      {wheel, {1, 0.5f, 1.5f}, EulerDegrees({0, 0, 90}), {1, 1, 1}, {0.1f, 0.1f, 0.1f, 1}},
  });
  EXPECT_EQ(model->triangleCount(), 12 + wheel->triangleCount());
  EXPECT_EQ(model->vertices().front().color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(model->vertices().back().color, glm::vec4(0.1f, 0.1f, 0.1f, 1));
  // The wheel turned on its side spans 0.2 across X, centred at x = 1.
  EXPECT_NEAR(model->boundsMax().x, 1.1f, 1e-5f);
  EXPECT_NEAR(model->boundsMin().y, 0.0f, 1e-5f);
  EXPECT_NEAR(model->boundsMax().z, 2.0f, 1e-5f);
}

TEST(CombineMeshesTest, LeavesFineDetailOutOfTheShadow) {
  const auto head = SphereMesh(0.24f);
  const auto crowd = CombineMeshes({{BoxMesh({20, 1, 3})}, {head, {0, 1, 0}}, {head, {2, 1, 0}}});
  // With detail left out, the mesh carries a second index list for its shadow, here the box's 12
  // triangles times 3. Without one, shadowIndices() gives the full list.
  ASSERT_TRUE(crowd->ownShadowIndices());
  EXPECT_EQ(crowd->shadowIndices().size(), 36u) << "the box alone";
  EXPECT_EQ(crowd->triangleCount(), 12 + 2 * head->triangleCount());

  const auto bigHead = CombineMeshes({{BoxMesh({20, 1, 3})}, {head, {0, 1, 0}, {}, {2, 2, 2}}});
  EXPECT_FALSE(bigHead->ownShadowIndices()) << "scaled up, the sphere is no detail";
  const auto beads = CombineMeshes({{head}, {head, {1, 0, 0}}});
  EXPECT_FALSE(beads->ownShadowIndices()) << "a model of detail alone keeps its shadow";
  EXPECT_EQ(beads->shadowIndices(), beads->indices());
}

}  // namespace
}  // namespace ringroad
