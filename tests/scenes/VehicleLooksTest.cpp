#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "GeneratedVehicle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/ChaseCamera.h"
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

struct Triangle {
  glm::vec3 a, b, c, normal;
};

// An object's drawn triangles in the world, each with the way its face looks.
std::vector<Triangle> DrawnTriangles(const GameObject& object) {
  std::vector<Triangle> triangles;
  const auto* renderer = object.GetComponent<MeshRenderer>();
  if (!renderer || !renderer->mesh) return triangles;
  const glm::mat4 toWorld = object.transform().localToWorldMatrix();
  const auto& vertices = renderer->mesh->vertices();
  const auto& indices = renderer->mesh->indices();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const MeshVertex& a = vertices[indices[i]];
    const MeshVertex& b = vertices[indices[i + 1]];
    const MeshVertex& c = vertices[indices[i + 2]];
    triangles.push_back(
        {glm::vec3(toWorld * glm::vec4(a.position, 1)),
         glm::vec3(toWorld * glm::vec4(b.position, 1)),
         glm::vec3(toWorld * glm::vec4(c.position, 1)),
         glm::normalize(glm::vec3(toWorld * glm::vec4(a.normal + b.normal + c.normal, 0)))});
  }
  return triangles;
}

// Whether the segment from `from` to `to` passes through the triangle (Moller and Trumbore).
bool Crosses(const Triangle& t, const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 along = to - from, e1 = t.b - t.a, e2 = t.c - t.a;
  const glm::vec3 p = glm::cross(along, e2);
  const float det = glm::dot(e1, p);
  if (std::abs(det) < 1e-9f) return false;
  const glm::vec3 s = from - t.a;
  const float u = glm::dot(s, p) / det;
  if (u < 0 || u > 1) return false;
  const glm::vec3 q = glm::cross(s, e1);
  const float v = glm::dot(along, q) / det;
  if (v < 0 || u + v > 1) return false;
  const float at = glm::dot(e2, q) / det;
  return at > 0 && at < 1;
}

bool Hidden(const std::vector<Triangle>& by, const glm::vec3& eye, const glm::vec3& point) {
  return std::any_of(by.begin(), by.end(),
                     [&](const Triangle& t) { return Crosses(t, eye, point); });
}

// Of what the eye would see of a wheel with no body round it, the share it sees past the body:
// sample points on the wheel's faces turned to the eye, weighted by how large they look.
float ShareInSight(const std::vector<Triangle>& wheel, const std::vector<Triangle>& body,
                   const glm::vec3& eye) {
  float open = 0, seen = 0;
  for (const Triangle& t : wheel) {
    const float area = glm::length(glm::cross(t.b - t.a, t.c - t.a)) / 2;
    for (const glm::vec3& weights : {glm::vec3(4, 1, 1), glm::vec3(1, 4, 1), glm::vec3(1, 1, 4)}) {
      const glm::vec3 point =
          (t.a * weights.x + t.b * weights.y + t.c * weights.z) / 6.0f + t.normal * 0.002f;
      const glm::vec3 toEye = eye - point;
      const float distance = glm::length(toEye);
      const float facing = glm::dot(t.normal, toEye / distance);
      if (facing <= 0 || Hidden(wheel, eye, point)) continue;
      const float size = area * facing / (distance * distance);
      open += size;
      if (!Hidden(body, eye, point)) seen += size;
    }
  }
  return open > 0 ? seen / open : 0;
}

// The chase camera, settled behind each four-wheeler with every panel on, sees a fair share of
// each rear wheel past the body, where a long tail that did not draw in would hide it whole.
TEST_F(GeneratedVehicle, TheChaseCameraSeesEachRearWheelPastTheBody) {
  for (const VehicleDefinition& vehicle : SourceContent().vehicles().vehicles) {
    if (vehicle.tuning.twoWheeled) continue;
    GameObject* root = Generate(nlohmann::json{{"name", vehicle.name}, {"detachableParts", 6}});
    GameObject* camera = GameObject::Create("Main Camera");
    camera->AddComponent<ChaseCamera>()->SetTarget(root->GetComponent<VehicleController>());
    for (int frame = 0; frame < 90; ++frame) engine.Frame(kFrame);
    const auto& wheels = root->GetComponent<VehicleController>()->wheelVisuals;
    std::vector<Triangle> body;
    for (const MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>()) {
      const GameObject& part = renderer->gameObject();
      if (std::none_of(wheels.begin(), wheels.end(),
                       [&part](const Ref<GameObject>& wheel) { return wheel.Get() == &part; })) {
        const auto drawn = DrawnTriangles(part);
        body.insert(body.end(), drawn.begin(), drawn.end());
      }
    }
    for (const Ref<GameObject>& wheel : wheels) {
      if (wheel->transform().localPosition().z > 0) continue;
      EXPECT_GT(ShareInSight(DrawnTriangles(*wheel), body, camera->transform().position()), 0.28f)
          << vehicle.name << ' ' << wheel->name();
    }
    Object::Destroy(camera);
    Object::Destroy(root);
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
