/*
 * Walks the engine's objects to collect what a radar draws: convex outlines of standing obstacles,
 * and tagged objects with their dot colours. For obstacles, the colliders of active objects are
 * filtered by Solid, then boxes go through AddBox and meshes through AddMeshTops, which append
 * hulls to one shared list. Pickups come from a separate lookup by tag. Nothing is kept between
 * calls, so a result describes the scene as it was at that moment.
 */
#include "platform/minimap/RadarSurvey.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/minimap/RadarGeometry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace ringroad {
namespace {

// Lower than a kerb counts as ground; a top this flat is not a ramp.
constexpr float kLowestObstacle = 0.5f;  // metres
// As the cosine of the tilt, this lets a top lean by about 8 degrees.
constexpr float kFlatTop = 0.99f;        // the up component of its normal

// Asked of the objects rather than the physics, so it holds before a collider enters the world.
bool CarriedByABody(const Collider& collider) {
  // Starts at the collider's own transform, so a body on the same object counts as well as one on
  // a parent.
  for (const Transform* at = &collider.transform(); at; at = at->parent()) {
    if (at->gameObject().GetComponent<Rigidbody>()) return true;
  }
  return false;
}

bool Solid(const Collider& collider) {
  return collider.isActiveAndEnabled() && !collider.isTrigger && !CarriedByABody(collider);
}

glm::vec2 Flat(const Vector3& point) {
  return {point.x, point.z};
}

void AddBox(const BoxCollider& box, std::vector<std::vector<glm::vec2>>& found) {
  const Transform& at = box.transform();
  std::vector<glm::vec2> corners;
  float low = 1e30f, high = -1e30f;
  for (int i = 0; i < 8; ++i) {
    // The low three bits of i pick a side on each axis, so 0 to 7 visit all corners: i = 5 gives
    // (1, -1, 1).
    const Vector3 sign((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
    const Vector3 world = at.TransformPoint(box.center + 0.5f * sign * box.size);
    corners.push_back(Flat(world));
    low = std::min(low, world.y);
    high = std::max(high, world.y);
  }
  // Height is taken in world space, after rotation and scale: a slab 0.2 thick lying level is left
  // out, but stood on a 2 metre edge it counts.
  if (high - low >= kLowestObstacle) found.push_back(ConvexHull(std::move(corners)));
}

// Raised flat triangles that share a corner belong to one top, as a box's two halves do.
void AddMeshTops(const MeshCollider& mesh, std::vector<std::vector<glm::vec2>>& found) {
  const Transform& at = mesh.transform();
  std::vector<Vector3> world;
  world.reserve(mesh.vertices.size());
  for (const Vector3& v : mesh.vertices) world.push_back(at.TransformPoint(v));
  if (world.empty()) return;
  // Heights are measured from the mesh's own lowest vertex, so a level mesh counts as ground at
  // whatever altitude it lies.
  const float ground = std::ranges::min(world, {}, &Vector3::y).y;
  // A union-find over vertex indices, each vertex starting as its own group. Triangles join
  // through shared indices, not through equal positions.
  std::vector<std::size_t> owner(world.size());
  std::iota(owner.begin(), owner.end(), std::size_t{0});
  const auto root = [&](std::size_t i) {
    while (owner[i] != i) i = owner[i] = owner[owner[i]];
    return i;
  };
  std::vector<bool> onTop(world.size(), false);
  const std::vector<int>& corners = mesh.triangles;
  for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
    const auto a = static_cast<std::size_t>(corners[t]),
               b = static_cast<std::size_t>(corners[t + 1]),
               c = static_cast<std::size_t>(corners[t + 2]);
    // A negative index becomes a huge one in the cast, so this test refuses it too.
    if (a >= world.size() || b >= world.size() || c >= world.size()) continue;
    const Vector3 normal = glm::cross(world[b] - world[a], world[c] - world[a]);
    const float length = glm::length(normal);
    // Refusing zero length first keeps a triangle without area out of the division. The absolute
    // value accepts either winding.
    if (!(length > 0) || std::abs(normal.y) / length < kFlatTop) continue;
    if (world[a].y - ground < kLowestObstacle) continue;
    onTop[a] = onTop[b] = onTop[c] = true;
    owner[root(b)] = root(a);
    owner[root(c)] = root(a);
  }
  // Grouping waits until all triangles are joined, since a root can change until then. Slots of
  // vertices that are not roots stay empty and are passed over below.
  std::vector<std::vector<glm::vec2>> tops(world.size());
  for (std::size_t i = 0; i < world.size(); ++i) {
    if (onTop[i]) tops[root(i)].push_back(Flat(world[i]));
  }
  for (std::vector<glm::vec2>& top : tops) {
    if (top.size() >= 3) found.push_back(ConvexHull(std::move(top)));
  }
}

}  // namespace

std::vector<std::vector<glm::vec2>> SurveyObstacles() {
  std::vector<std::vector<glm::vec2>> found;
  for (const auto& object : Engine::Instance().objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      const auto* collider = dynamic_cast<const Collider*>(component.get());
      if (!collider || !Solid(*collider)) continue;
      if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) AddBox(*box, found);
      // A collider that is neither box nor mesh adds no outline.
      if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) AddMeshTops(*mesh, found);
    }
  }
  // ConvexHull returns two points or fewer when all corners fall in one line seen from above,
  // which encloses no area.
  std::erase_if(found, [](const std::vector<glm::vec2>& outline) { return outline.size() < 3; });
  return found;
}

std::vector<RadarPickup> SurveyPickups(std::span<const RadarMark> marks) {
  // Points into the caller's marks, which is enough for this call as colours are copied out below.
  // An object matched by two marks is listed twice, and the stable sort keeps those entries in
  // mark order.
  std::vector<std::pair<GameObject*, const RadarMark*>> tagged;
  for (const RadarMark& mark : marks) {
    for (GameObject* object : Engine::Instance().objectsTagged(mark.tag)) {
      if (object->activeInHierarchy()) tagged.emplace_back(object, &mark);
    }
  }
  // Drawn in the order the objects were made, whichever mark found them.
  std::ranges::stable_sort(tagged, {},
                           [](const auto& entry) { return entry.first->creationNumber(); });
  std::vector<RadarPickup> found;
  found.reserve(tagged.size());
  const std::uint64_t activation = Engine::activationVersion();
  for (const auto& [object, mark] : tagged) {
    RadarPickup& pickup = found.emplace_back();
    pickup.object = object;
    pickup.color = mark->color;
    // One stamp serves all, as each object was just seen active.
    pickup.activeAt = activation;
  }
  return found;
}

}  // namespace ringroad
