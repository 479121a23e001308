#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "PhysicsScene.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ColliderLookup.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

// Bullet meets a box by an iterative cast that stops, calling it a hit, once the ray is within
// a centimetre of the box (a squared distance of 1e-4), or once its simplex degenerates. Its hit on
// a box is sound, then, only where its point lies on that box; and near an edge, or where a ray
// starts or ends near a surface, its centimetre decides. The fan's hits must lie on their boxes,
// and agree with every sound answer of Bullet's away from that centimetre.
constexpr btScalar kBulletSlack = 1.5e-2f;
constexpr btScalar kOnSurface = 2e-4f;

struct WorldBox {
  btTransform pose;
  btVector3 half;
  const Collider* collider;
};

// Every box in the world, alone or as a part of a body, as Bullet holds it.
std::vector<WorldBox> BoxesOf(btCollisionWorld& world) {
  std::vector<WorldBox> boxes;
  auto add = [&boxes](const btCollisionObject& object, const btCollisionShape& shape,
                      const btTransform& pose, int part) {
    if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return;
    boxes.push_back({pose, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(),
                     ColliderAt(object, part)});
  };
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const btCollisionObject& object = *objects[i];
    const btCollisionShape& shape = *object.getCollisionShape();
    if (!shape.isCompound()) {
      add(object, shape, object.getWorldTransform(), -1);
      continue;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int part = 0; part < compound.getNumChildShapes(); ++part) {
      add(object, *compound.getChildShape(part),
          object.getWorldTransform() * compound.getChildTransform(part), part);
    }
  }
  return boxes;
}

const WorldBox* BoxOf(const std::vector<WorldBox>& boxes, const std::optional<RaycastHit>& hit) {
  if (!hit) return nullptr;
  const auto found = std::find_if(boxes.begin(), boxes.end(), [&](const WorldBox& box) {
    return box.collider == hit->collider;
  });
  return found == boxes.end() ? nullptr : &*found;
}

btScalar DistanceToSurface(const btVector3& half, const btVector3& point) {
  const btVector3 beyond = point.absolute() - half;
  const btVector3 outside(std::max(beyond.x(), 0.0f), std::max(beyond.y(), 0.0f),
                          std::max(beyond.z(), 0.0f));
  const btScalar inside = std::min(beyond[beyond.maxAxis()], 0.0f);
  return std::fabs(outside.length() + inside);
}

// The closest the segments ab and cd come, as in Ericson's Real-Time Collision Detection.
btScalar SegmentDistance(const btVector3& a, const btVector3& b, const btVector3& c,
                         const btVector3& d) {
  const btVector3 u = b - a;
  const btVector3 v = d - c;
  const btVector3 w = a - c;
  const btScalar uu = u.dot(u), vv = v.dot(v), uv = u.dot(v), uw = u.dot(w), vw = v.dot(w);
  const btScalar denominator = uu * vv - uv * uv;
  btScalar s = denominator > 1e-12f ? std::clamp((uv * vw - vv * uw) / denominator, 0.0f, 1.0f) : 0;
  btScalar t = (uv * s + vw) / vv;
  if (t < 0 || t > 1) {
    t = std::clamp(t, 0.0f, 1.0f);
    s = std::clamp((uv * t - uw) / uu, 0.0f, 1.0f);
  }
  return (a + u * s - (c + v * t)).length();
}

bool LiesOn(const WorldBox& box, const Vector3& point) {
  return DistanceToSurface(box.half, box.pose.invXform(ToBullet(point))) < kOnSurface;
}

// Whether the segment comes within Bullet's slack of an edge, or starts or ends that near the
// surface.
bool Grazes(const WorldBox& box, const btVector3& from, const btVector3& to) {
  const btVector3 a = box.pose.invXform(from);
  const btVector3 b = box.pose.invXform(to);
  if (DistanceToSurface(box.half, a) < kBulletSlack ||
      DistanceToSurface(box.half, b) < kBulletSlack) {
    return true;
  }
  for (int axis = 0; axis < 3; ++axis) {
    for (btScalar first : {-1.0f, 1.0f}) {
      for (btScalar second : {-1.0f, 1.0f}) {
        btVector3 edgeStart;
        edgeStart[axis] = -box.half[axis];
        edgeStart[(axis + 1) % 3] = first * box.half[(axis + 1) % 3];
        edgeStart[(axis + 2) % 3] = second * box.half[(axis + 2) % 3];
        btVector3 edgeEnd = edgeStart;
        edgeEnd[axis] = box.half[axis];
        if (SegmentDistance(a, b, edgeStart, edgeEnd) < kBulletSlack) return true;
      }
    }
  }
  return false;
}

struct QueryCase {
  const char* name;
  int layerMask;
  bool hitTriggers;
};

void PrintTo(const QueryCase& query, std::ostream* out) {
  *out << query.name;
}

constexpr int kHiddenLayer = 5;

// A seeded clutter of boxes up to 12 m turned every way, bodies made of several turned and scaled
// boxes, triggers, a hidden layer and a few shapes that are not boxes, which Bullet still answers.
class RayFanTest : public PhysicsScene, public ::testing::WithParamInterface<QueryCase> {
 protected:
  void SetUp() override {
    for (int i = 0; i < 30; ++i) {
      GameObject* block = Object("Block", Point());
      block->transform().SetLocalRotation(i % 3 == 0 ? Turn()
                                                     : EulerDegrees({0, Uniform(0, 360), 0}));
      // Never flatter than a kerb: the sight leaves such floors out, as Bullet does not.
      AddBox(block, {Uniform(0.05f, 12), Uniform(0.15f, 6), Uniform(0.05f, 12)}, i % 10 == 9);
      if (i % 7 == 3) block->layer = kHiddenLayer;
    }
    for (int i = 0; i < 12; ++i) Body(i);
    auto* ball = Object("Ball", Point())->AddComponent<SphereCollider>();
    ball->radius = 1.5f;
    Ramp();
    Step();
  }

  // A body of one to three boxes, turned, offset and scaled, with now and then a capsule or a
  // convex hull among them; the first is a lone box on the body itself.
  void Body(int index) {
    GameObject* body = Object("Body", Point());
    body->transform().SetLocalRotation(Turn());
    if (index % 4 == 1) body->transform().SetLocalScale({Uniform(0.5f, 2), Uniform(0.5f, 2), 1.5f});
    AddBody(body);
    if (index == 0) {
      AddBox(body, {2, 1, 4});
      return;
    }
    const int parts = 1 + index % 3;
    for (int p = 0; p < parts; ++p) {
      GameObject* part = Object("Part", Point(2), body);
      part->transform().SetLocalRotation(Turn());
      if (p == 1) part->transform().SetLocalScale({1, Uniform(0.3f, 3), Uniform(0.3f, 3)});
      if (index % 5 == 2 && p == 0) {
        part->AddComponent<CapsuleCollider>();
      } else if (index % 5 == 3 && p == 0) {
        auto* hull = part->AddComponent<MeshCollider>();
        hull->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
      } else {
        AddBox(part, {Uniform(0.2f, 3), Uniform(0.2f, 3), Uniform(0.2f, 3)})->center = Point(0.5f);
      }
    }
  }

  // A static wedge of triangles, as the levels' ramps are.
  void Ramp() {
    auto* ramp = Object("Ramp", Point())->AddComponent<MeshCollider>();
    ramp->vertices = {{-3, 0, -5}, {3, 0, -5}, {-3, 0, 5}, {3, 0, 5}, {-3, 2.5f, 5}, {3, 2.5f, 5}};
    ramp->triangles = {0, 4, 1, 1, 4, 5, 2, 3, 4, 4, 3, 5, 0, 2, 4, 1, 5, 3, 0, 1, 2, 2, 1, 3};
  }

  float Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }
  Vector3 Point(float extent = 25) {
    return {Uniform(-extent, extent), Uniform(-extent / 6, extent / 4), Uniform(-extent, extent)};
  }
  Vector3 Direction() {
    std::normal_distribution<float> normal;
    const Vector3 d(normal(random_), normal(random_), normal(random_));
    return glm::length(d) > 1e-3f ? glm::normalize(d) : Vector3(0, 0, 1);
  }
  Quaternion Turn() {
    std::normal_distribution<float> normal;
    return glm::normalize(
        Quaternion(normal(random_), normal(random_), normal(random_), normal(random_)));
  }

  // A ray at a box's corner, edge or face, or just beside one, from a little way off.
  Ray AtBoxFeature(const std::vector<WorldBox>& boxes, float reach) {
    const WorldBox& box =
        boxes[std::uniform_int_distribution<std::size_t>(0, boxes.size() - 1)(random_)];
    btVector3 local;
    const int pinned = 1 + std::uniform_int_distribution<int>(0, 2)(random_);  // 3 a corner
    for (int axis = 0; axis < 3; ++axis) {
      const float side = Uniform(0, 1) < 0.5f ? -1.0f : 1.0f;
      local[axis] = axis < pinned ? side * box.half[axis] : Uniform(-1, 1) * box.half[axis];
    }
    const float nudge = Uniform(0, 1) < 0.5f ? 0.0f : Uniform(-0.05f, 0.05f);
    const Vector3 target = FromBullet(box.pose(local)) + Direction() * nudge;
    const Vector3 back = Direction();
    return {target + back * Uniform(0.5f, 0.9f * reach), -back};
  }

  Ray InsideABox(const std::vector<WorldBox>& boxes) {
    const WorldBox& box =
        boxes[std::uniform_int_distribution<std::size_t>(0, boxes.size() - 1)(random_)];
    const btVector3 local(Uniform(-1, 1) * box.half.x(), Uniform(-1, 1) * box.half.y(),
                          Uniform(-1, 1) * box.half.z());
    return {FromBullet(box.pose(local)), Direction()};
  }

  Ray Horizontal() {
    const float yaw = Uniform(0, 6.2832f);
    return {{Uniform(-25, 25), Uniform(0, 2), Uniform(-25, 25)}, {std::sin(yaw), 0, std::cos(yaw)}};
  }

  std::mt19937 random_{20261225};
};

TEST_P(RayFanTest, EveryRayMeetsWhatBulletsRayMeets) {
  const QueryCase& query = GetParam();
  const std::vector<WorldBox> boxes = BoxesOf(physics.dynamicsWorld());
  constexpr int kFans = 400;
  constexpr int kRaysPerFan = 14;
  int compared = 0, hits = 0;
  for (int f = 0; f < kFans; ++f) {
    const float reach = Uniform(2, 60);
    std::vector<Ray> rays;
    for (int r = 0; r < kRaysPerFan; ++r) {
      const float kind = Uniform(0, 1);
      rays.push_back(kind < 0.4f    ? Ray{Point(), Direction()}
                     : kind < 0.7f  ? AtBoxFeature(boxes, reach)
                     : kind < 0.85f ? InsideABox(boxes)
                                    : Horizontal());
    }
    const auto fan = Physics::RaycastFan(rays, reach, query.layerMask, query.hitTriggers);
    const auto bullet = Physics::RaycastEach(rays, reach, query.layerMask, query.hitTriggers);
    for (int r = 0; r < kRaysPerFan; ++r) {
      SCOPED_TRACE(testing::Message() << "fan " << f << " ray " << r);
      if (const WorldBox* box = BoxOf(boxes, fan[r])) EXPECT_TRUE(LiesOn(*box, fan[r]->point));
      const Vector3 direction = glm::normalize(rays[r].direction);
      const btVector3 from = ToBullet(rays[r].origin);
      const btVector3 to = ToBullet(rays[r].origin + direction * reach);
      const WorldBox* bulletBox = BoxOf(boxes, bullet[r]);
      const bool sound = !bulletBox || LiesOn(*bulletBox, bullet[r]->point);
      const bool grazes = std::any_of(boxes.begin(), boxes.end(),
                                      [&](const WorldBox& box) { return Grazes(box, from, to); });
      if (!sound || grazes) continue;
      ++compared;
      ASSERT_EQ(fan[r].has_value(), bullet[r].has_value());
      if (!fan[r]) continue;
      ++hits;
      EXPECT_EQ(fan[r]->collider, bullet[r]->collider);
      EXPECT_EQ(fan[r]->rigidbody, bullet[r]->rigidbody);
      // Where a ray meets a face at a slant, Bullet's point may sit a little along the face.
      const float slant = std::fabs(glm::dot(direction, fan[r]->normal));
      EXPECT_LT(std::fabs(fan[r]->distance - bullet[r]->distance) * slant, 2 * kOnSurface);
      EXPECT_GT(glm::dot(fan[r]->normal, bullet[r]->normal), 0.999f);
    }
  }
  // The seeded set must test much: most rays compared, and many of them hits.
  EXPECT_GT(compared, kFans * kRaysPerFan * 2 / 3);
  EXPECT_GT(hits, compared / 4);
}

INSTANTIATE_TEST_SUITE_P(Queries, RayFanTest,
                         ::testing::Values(QueryCase{"EveryCollider", Physics::kAllLayers, true},
                                           QueryCase{"SolidOnly", Physics::kAllLayers, false},
                                           QueryCase{"HiddenLayerLeftOut", ~(1 << kHiddenLayer),
                                                     false}),
                         CaseName());

class FanSightTest : public PhysicsScene {};

// Bullet's cast cannot settle within its centimetre on a box a hundred metres long, whose support
// points floats hold only that finely, and stops wherever it got to; the levels' walls are that
// long, and the fan meets them where they stand.
TEST_F(FanSightTest, ALongWallIsMetWhereItStands) {
  AddBox(Object("Wall", {0, 1.5f, 50}), {214, 3, 2});
  Step();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-60, 60), angle(-1.2f, 1.2f);
  std::vector<Ray> rays;
  for (int i = 0; i < 500; ++i) {
    const float yaw = angle(random);
    rays.push_back({{across(random), 0.7f, across(random) / 2}, {std::sin(yaw), 0, std::cos(yaw)}});
  }
  const auto hits = Physics::RaycastFan(rays, 400);
  for (std::size_t i = 0; i < rays.size(); ++i) {
    const float distance = (49 - rays[i].origin.z) / rays[i].direction.z;
    const float x = rays[i].origin.x + rays[i].direction.x * distance;
    ASSERT_EQ(hits[i].has_value(), std::fabs(x) < 107) << i;
    if (!hits[i]) continue;
    EXPECT_NEAR(hits[i]->distance, distance, 1e-3f) << i;
    EXPECT_NEAR(hits[i]->normal.z, -1, 1e-5f) << i;
  }
}

// A car rolls over what lies flatter than a kerb, so the sight looks through a floor to the
// wall beyond, as Bullet's rays do not.
TEST_F(FanSightTest, ItLooksThroughTheFloor) {
  auto* floor = Object("Floor", Vector3(0.0f))->AddComponent<MeshCollider>();
  floor->vertices = {{-50, 0, -50}, {50, 0, -50}, {-50, 0, 50}, {50, 0, 50}};
  floor->triangles = {0, 2, 1, 1, 2, 3};
  AddBox(Object("Wall", {0, 0.5f, 20}), {10, 5, 1});
  Step();
  const Ray dipping{{0, 0.5f, 0}, {0, -0.05f, 1}};
  const auto seen = Physics::RaycastFan({&dipping, 1}, 40);
  ASSERT_TRUE(seen[0]);
  EXPECT_EQ(seen[0]->collider->gameObject().name(), "Wall");
  const auto bullet = Physics::RaycastEach({&dipping, 1}, 40);
  ASSERT_TRUE(bullet[0]);
  EXPECT_EQ(bullet[0]->collider->gameObject().name(), "Floor");
}

}  // namespace
}  // namespace ringroad
