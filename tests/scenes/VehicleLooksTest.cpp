#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "GeneratedVehicle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleModel.h"
#include "support/VectorWith.h"

namespace ringroad {
namespace {

float LowestPoint(const GameObject& part) {
  const auto* renderer = part.GetComponent<MeshRenderer>();
  return part.transform().position().y + renderer->mesh->boundsMin().y;
}

TEST_F(GeneratedVehicle, EveryCatalogueVehicleBuildsItsLooksAndRestsOnItsWheels) {
  const auto& vehicles = SourceContent().vehicles().vehicles;
  std::vector<GameObject*> built;
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    GameObject* root = Generate(vehicles[i].name);
    root->transform().SetLocalPosition(
        WithX(root->transform().localPosition(),
              root->transform().localPosition().x + 7.0f * (static_cast<float>(i) - 14)));
    built.push_back(root);
  }
  for (int frame = 0; frame < 120; ++frame) engine.Frame(kFrame);
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    const GameObject& root = *built[i];
    const auto* body = root.transform().Find("Body")->gameObject().GetComponent<MeshRenderer>();
    EXPECT_GT(body->mesh->triangleCount(), 12) << vehicles[i].name << " has a modelled body";
    EXPECT_NE(root.transform().Find("Head Lamps"), nullptr) << vehicles[i].name;
    EXPECT_NE(root.transform().Find("Tail Lamps"), nullptr) << vehicles[i].name;
    for (const Ref<GameObject>& wheel : root.GetComponent<VehicleController>()->wheelVisuals) {
      EXPECT_NEAR(LowestPoint(*wheel), 0.0f, 0.06f) << vehicles[i].name << ' ' << wheel->name();
    }
  }
}

// Bounds of what a model carries above its body box (cabin, bed, cage, rider's seat), where the
// styles' outlines differ most.
std::pair<glm::vec3, glm::vec3> UpperBounds(const Mesh& mesh, float top) {
  glm::vec3 low(1e9f), high(-1e9f);
  for (const MeshVertex& vertex : mesh.vertices()) {
    if (vertex.position.y <= top + 0.02f) continue;
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return {low, high};
}

// The same box modelled in each style: every style has an outline of its own.
TEST(VehicleModelTest, EachStyleHasItsOwnSilhouette) {
  VehicleDefinition definition;
  struct Silhouette {
    BodyStyle style;
    glm::vec3 low, high, upperLow, upperHigh;
  };
  std::vector<Silhouette> silhouettes;
  for (int style = 0; style <= static_cast<int>(BodyStyle::Bike); ++style) {
    definition.body.style = static_cast<BodyStyle>(style);
    const VehicleModel model = BuildVehicleModel(definition);
    const auto [upperLow, upperHigh] = UpperBounds(*model.body, definition.body.height / 2);
    silhouettes.push_back({definition.body.style, model.body->boundsMin(), model.body->boundsMax(),
                           upperLow, upperHigh});
  }
  for (std::size_t a = 0; a < silhouettes.size(); ++a) {
    for (std::size_t b = a + 1; b < silhouettes.size(); ++b) {
      const Silhouette& x = silhouettes[a];
      const Silhouette& y = silhouettes[b];
      const float apart =
          std::max({glm::length(x.low - y.low), glm::length(x.high - y.high),
                    glm::length(x.upperLow - y.upperLow), glm::length(x.upperHigh - y.upperHigh)});
      EXPECT_GT(apart, 0.1f) << kBodyStyleNames[static_cast<int>(x.style)] << " and "
                             << kBodyStyleNames[static_cast<int>(y.style)];
    }
  }
}

// The chase camera sees a car from behind and above, where a tyre shows only if it stands out
// beside whatever of the body lies behind it.
TEST(VehicleModelTest, EveryFourWheelerShowsItsRearTyresBesideTheBodyBehindThem) {
  for (const VehicleDefinition& vehicle : SourceContent().vehicles().vehicles) {
    if (vehicle.tuning.twoWheeled) continue;
    const float behindTyres = -(vehicle.tuning.wheelbase / 2 + vehicle.tuning.wheelRadius);
    float bodyReach = 0;
    const VehicleModel model = BuildVehicleModel(vehicle);
    for (const Mesh* mesh : {model.body.get(), model.tailLamps.get()}) {
      for (const MeshVertex& vertex : mesh->vertices()) {
        if (vertex.position.z <= behindTyres) {
          bodyReach = std::max(bodyReach, std::abs(vertex.position.x));
        }
      }
    }
    const float tyreReach = vehicle.tuning.track / 2 + BuildWheelModel(vehicle, 1)->boundsMax().x;
    EXPECT_GT(tyreReach, bodyReach + 0.1f) << vehicle.name;
  }
}

// From behind a player tells vehicles apart by style, paint and livery: no two share all three.
TEST(VehicleModelTest, NoTwoGarageVehiclesLookAlike) {
  const auto& vehicles = SourceContent().vehicles().vehicles;
  for (std::size_t a = 0; a < vehicles.size(); ++a) {
    for (std::size_t b = a + 1; b < vehicles.size(); ++b) {
      const VehicleDefinition& x = vehicles[a];
      const VehicleDefinition& y = vehicles[b];
      const bool alike = x.body.style == y.body.style && x.bodyColour == y.bodyColour &&
                         x.livery.stripes == y.livery.stripes && x.livery.number == y.livery.number;
      EXPECT_FALSE(alike) << x.name << " and " << y.name;
    }
  }
}

}  // namespace
}  // namespace ringroad
