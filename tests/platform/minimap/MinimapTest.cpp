/*
 * Builds a small world of vehicles, walls and tagged objects around a followed player, runs engine
 * frames and reads back what the minimap put into its child objects. Vehicles appear as pooled
 * blips, while walls and pickups appear as vector shapes, both placed relative to the player's
 * position and heading. The minimap works during Engine::Frame, so a change to the world is
 * checked after at least one frame.
 */
#include "platform/minimap/Minimap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VectorShape.h"
#include "platform/vehicle/VehicleController.h"
#include "support/CaseName.h"
#include "support/VectorWith.h"

namespace ringroad {
namespace {

// A 200 by 200 radar showing 100 m to its edge: one reference pixel a metre.
class MinimapWorld {
 public:
  // The radar hangs under a canvas and gets its size before the Minimap is added. With 200 units
  // across and a range of 100 m, a vehicle 30 m away lies 30 units from the centre, so expected
  // positions can be read as metres.
  MinimapWorld() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* radar = GameObject::Create("Radar", canvas);
    radar->AddComponent<RectTransform>()->sizeDelta = {200, 200};
    minimap = radar->AddComponent<Minimap>();
    minimap->range = 100;
    // The player stands away from the origin, so a blip placed by world position instead of by
    // offset from the player would fail the tests.
    player = Vehicle("Player", {10, 0, 20});
    minimap->Follow(&player->transform());
  }

  // The yaw turns about the up axis. The Rigidbody is added before the VehicleController, and it
  // is the controller that BlipOf later looks a vehicle up by.
  GameObject* Vehicle(const std::string& name, Vector3 position, float yawDegrees = 0) {
    GameObject* vehicle = GameObject::Create(name);
    vehicle->transform().SetLocalPosition(position);
    vehicle->transform().SetLocalRotation(EulerDegrees({0, yawDegrees, 0}));
    vehicle->AddComponent<Rigidbody>();
    vehicle->AddComponent<VehicleController>();
    return vehicle;
  }

  GameObject* BlipOf(GameObject* vehicle) const {
    return minimap->BlipOf(*vehicle->GetComponent<VehicleController>());
  }

  int ShownBlips() const {
    int shown = 0;
    // Blips that are not needed are switched off rather than removed, so the number of children
    // can be larger than the number shown.
    for (const Transform* blip : minimap->transform().Find("Blips")->children()) {
      shown += blip->gameObject().activeSelf() ? 1 : 0;
    }
    return shown;
  }

  // As a member the engine exists before the constructor body creates the first object.
  Engine engine;
  Minimap* minimap = nullptr;
  GameObject* player = nullptr;
};

struct PlacementCase {
  const char* name;
  float playerYaw;  // degrees about up; 0 faces +z, 90 faces +x
  Vector3 offset;   // of the other vehicle from the player, in world metres
  glm::vec2 expected;
};

class MinimapPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(MinimapPlacementTest, PutsTheBlipWhereTheVehicleIsSeenFromTheTarget) {
  const PlacementCase& c = GetParam();
  MinimapWorld world;
  world.player->transform().SetLocalRotation(EulerDegrees({0, c.playerYaw, 0}));
  // The offset is in world axes and does not turn with the player. At a yaw of 90 a vehicle at (0,
  // 0, -40) is to the south, which is on the right of a car facing east, so it belongs at (40, 0).
  GameObject* other = world.Vehicle("Other", world.player->transform().position() + c.offset);
  world.engine.Frame(1.0f / 60);

  GameObject* blip = world.BlipOf(other);
  ASSERT_NE(blip, nullptr);
  EXPECT_TRUE(blip->activeSelf());
  const glm::vec2 shown = blip->GetComponent<RectTransform>()->anchoredPosition;
  EXPECT_NEAR(shown.x, c.expected.x, 1e-3f);
  EXPECT_NEAR(shown.y, c.expected.y, 1e-3f);
}

// For the half-turned case, forward is (0.707, 0.707) in x and z and right is (0.707, -0.707), so
// 20 m north gives -14.14 across and 14.14 up. The last row lies at exactly the range, which still
// counts as inside.
INSTANTIATE_TEST_SUITE_P(
    Placements, MinimapPlacementTest,
    ::testing::Values(PlacementCase{"AheadIsUp", 0, {0, 0, 50}, {0, 50}},
                      PlacementCase{"RightIsRight", 0, {30, 0, 0}, {30, 0}},
                      PlacementCase{"BehindIsDown", 0, {0, 0, -25}, {0, -25}},
                      PlacementCase{"TurnedEastAheadIsUp", 90, {40, 0, 0}, {0, 40}},
                      PlacementCase{"TurnedEastSouthIsRight", 90, {0, 0, -40}, {40, 0}},
                      PlacementCase{"TurnedAround", 180, {10, 0, -20}, {-10, 20}},
                      PlacementCase{"HalfTurned", 45, {0, 0, 20}, {-14.1421f, 14.1421f}},
                      PlacementCase{"HeightIsIgnored", 0, {0, 30, 10}, {0, 10}},
                      PlacementCase{"OnTheEdge", 0, {-100, 0, 0}, {-100, 0}}),
    CaseName());

TEST(Minimap, HidesVehiclesOutOfRangeAndShowsThemWhenTheyComeBack) {
  MinimapWorld world;
  GameObject* far = world.Vehicle("Far", {10, 0, 20 + 101});
  // Each axis is 71 m off and would fit a square of 100, but the distance is about 100.4 m, just
  // outside the circle.
  GameObject* diagonal = world.Vehicle("Diagonal", {10 + 71, 0, 20 + 71});
  world.engine.Frame(1.0f / 60);
  EXPECT_EQ(world.ShownBlips(), 0);

  far->transform().SetLocalPosition({10, 0, 20 + 99});
  world.engine.Frame(1.0f / 60);
  EXPECT_TRUE(world.BlipOf(far)->activeSelf());
  EXPECT_FALSE(world.BlipOf(diagonal)->activeSelf()) << "the radar is round, not square";
}

// Follows a blip through the pool: two are shown, one is switched off when its vehicle goes, and a
// new vehicle takes that one over, which leaves the child count at 2.
TEST(Minimap, ADestroyedVehiclesBlipGoesAndIsReused) {
  MinimapWorld world;
  GameObject* first = world.Vehicle("First", {0, 0, 0});
  world.Vehicle("Second", {20, 0, 20});
  world.engine.Frame(1.0f / 60);
  EXPECT_EQ(world.ShownBlips(), 2);

  Object::Destroy(first);
  // Two frames pass between the destruction and the count, so the blip need not vanish within the
  // first.
  world.engine.Frame(1.0f / 60);
  world.engine.Frame(1.0f / 60);
  EXPECT_EQ(world.ShownBlips(), 1);

  GameObject* third = world.Vehicle("Third", {0, 0, 30});
  world.engine.Frame(1.0f / 60);
  EXPECT_EQ(world.ShownBlips(), 2);
  EXPECT_EQ(world.minimap->transform().Find("Blips")->childCount(), 2) << "no blip was made";
  EXPECT_TRUE(world.BlipOf(third)->activeSelf());
}

TEST(Minimap, ShowsTheTargetAtTheCentreAndOnlyActiveOtherVehicles) {
  MinimapWorld world;
  world.minimap->blipSize = 12;
  // Parked and Hidden are both well within range, about 22 m and 14 m away, so what keeps them off
  // the radar is the disabled controller and the inactive object.
  GameObject* parked = world.Vehicle("Parked", {0, 0, 0});
  parked->GetComponent<VehicleController>()->SetEnabled(false);
  GameObject* hidden = world.Vehicle("Hidden", {0, 0, 10});
  hidden->SetActive(false);
  GameObject* other = world.Vehicle("Other", {10, 0, 30});
  world.engine.Frame(1.0f / 60);

  // The followed vehicle gets no ordinary blip; it is drawn by the separate targetBlip.
  EXPECT_EQ(world.BlipOf(world.player), nullptr);
  EXPECT_EQ(world.ShownBlips(), 1);
  EXPECT_EQ(world.BlipOf(other)->GetComponent<Image>()->color, world.minimap->vehicleColor);
  GameObject* centre = world.minimap->targetBlip();
  ASSERT_NE(centre, nullptr);
  EXPECT_TRUE(centre->activeSelf());
  EXPECT_EQ(centre->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(0));
  // The map turns with the car, so its arrow always points straight up, over a dark rim.
  const std::vector<ShapePath>& arrow = centre->GetComponent<VectorShape>()->paths;
  // The first path is the rim and the last is the arrow itself, which is why colour and tip are
  // read from back().
  ASSERT_EQ(arrow.size(), 2u);
  EXPECT_EQ(arrow.back().color, world.minimap->targetColor);
  const glm::vec2 tip = *std::ranges::max_element(arrow.back().points, {}, &glm::vec2::y);
  EXPECT_EQ(tip.x, 0);
  EXPECT_GT(tip.y, 12 / 2) << "longer than a blip is wide";
}

// The radar's own shapes for the layout and for the pickups, in reference pixels from its centre.
const std::vector<ShapePath>& ShapesOf(const Minimap& minimap, const char* part) {
  // This is a reference to the component's own list, so a later frame may change it; a caller that
  // needs to keep the shapes must copy them.
  return minimap.transform().Find(part)->gameObject().GetComponent<VectorShape>()->paths;
}

glm::vec2 Middle(const ShapePath& path) {
  // The mean of the corners is the centre of a symmetric shape such as a dot or an unclipped wall.
  // The path needs at least one point, as the sum is divided by the count.
  glm::vec2 sum{0.0f};
  for (const glm::vec2 point : path.points) sum += point;
  return sum / static_cast<float>(path.points.size());
}

// Five boxes are set up and two are drawn. The floor reaches just 0.1 m above the ground, the
// loose box has a Rigidbody and the gate is a trigger, so these three are left out.
TEST(Minimap, DrawsStillWallsTurnedWithTheCarAndClippedToItsDiscButNotFloorsOrBodies) {
  MinimapWorld world;
  // The player at (10, 20) faces east (+x), so north (+z) is to its left.
  world.player->transform().SetLocalRotation(EulerDegrees({0, 90, 0}));
  const auto box = [](const char* name, Vector3 at, Vector3 size) {
    auto* collider = GameObject::Create(name)->AddComponent<BoxCollider>();
    collider->transform().SetLocalPosition(at);
    collider->size = size;
    return collider;
  };
  box("Wall", {10, 1, 50}, {20, 2, 2});         // 30 m north
  // The wall is 400 m long and 90 m from the player, where the disc reaches only about 44 m to
  // either side, so both ends have to be cut off.
  box("Long wall", {10, 1, -70}, {400, 2, 2});  // 90 m south, past both edges
  box("Floor", {10, 0, 20}, {50, 0.2f, 50});    // driven over
  box("Loose", {10, 1, 0}, {2, 2, 2})->gameObject().AddComponent<Rigidbody>();
  box("Gate", {10, 1, 10}, {2, 2, 2})->isTrigger = true;
  world.engine.Frame(1.0f / 60);

  const std::vector<ShapePath>& layout = ShapesOf(*world.minimap, "Layout");
  ASSERT_EQ(layout.size(), 3u) << "two walls and the rim";
  EXPECT_EQ(layout[0].color, world.minimap->wallColor);
  EXPECT_EQ(layout[0].width, 0) << "filled";
  std::vector<glm::vec2> middles{Middle(layout[0]), Middle(layout[1])};
  // Sorting by x pairs each middle with its expected wall whichever of the two was drawn first.
  // Facing east, 30 m north becomes x = -30 and 90 m south becomes x = 90.
  std::ranges::sort(middles, {}, &glm::vec2::x);
  EXPECT_NEAR(middles[0].x, -30, 0.5f) << "north on the left";
  EXPECT_NEAR(middles[0].y, 0, 0.5f);
  EXPECT_NEAR(middles[1].x, 90, 0.5f);
  for (const glm::vec2 point : layout[1].points) EXPECT_LE(glm::length(point), 100.01f);
  EXPECT_GT(layout[2].width, 0) << "the rim is a line round the edge";
}

TEST(Minimap, MarksTheObjectsOfItsTagsInTheirColoursWhileTheyAreThere) {
  MinimapWorld world;
  // Each mark pairs a tag with the colour of its dots; objects whose tag is not listed, such as
  // Ball, are ignored.
  world.minimap->marks = {{"Ring1", {1, 0.8f, 0, 1}}, {"Health", {1, 0, 0, 1}}};
  const auto pickup = [](const char* tag, Vector3 at) {
    GameObject* object = GameObject::Create(tag);
    object->SetTag(tag);
    object->transform().SetLocalPosition(at);
    return object;
  };
  // With the player at (10, 20) facing north, the coin is 20 m ahead and the health pickup 20 m to
  // the right. The other ring is 180 m away.
  GameObject* coin = pickup("Ring1", {10, 1, 40});
  GameObject* health = pickup("Health", {30, 1, 20});
  pickup("Ring1", {10, 1, 200});  // out of range
  pickup("Ball", {10, 1, 30});    // not marked
  world.engine.Frame(1.0f / 60);
  const std::vector<ShapePath>* dots = &ShapesOf(*world.minimap, "Pickups");
  ASSERT_EQ(dots->size(), 2u);
  EXPECT_NEAR(Middle((*dots)[0]).y, 20, 1e-3f) << "ahead";
  EXPECT_NEAR(Middle((*dots)[1]).x, 20, 1e-3f) << "to the right";
  EXPECT_NE((*dots)[0].color, (*dots)[1].color);

  coin->SetActive(false);
  world.engine.Frame(1.0f / 60);
  EXPECT_EQ(ShapesOf(*world.minimap, "Pickups").size(), 1u) << "a taken coin goes at once";
  GameObject* shed = GameObject::Create("Shed");
  shed->SetActive(false);
  // The pickup's own switch stays on; it is inactive through its parent alone, so the minimap has
  // to respect the state of the whole chain above it.
  health->transform().SetParent(&shed->transform());
  world.engine.Frame(1.0f / 60);
  EXPECT_TRUE(ShapesOf(*world.minimap, "Pickups").empty()) << "put away under a switched-off shed";
  shed->SetActive(true);
  world.engine.Frame(1.0f / 60);
  EXPECT_EQ(ShapesOf(*world.minimap, "Pickups").size(), 1u) << "the shed is back";
}

// With nothing made, freed or switched on or off, a tag or a mark that changes still reaches the
// dots by the next survey.
TEST(Minimap, DotsWhatARetagOrAChangedMarkShowsByTheNextSurvey) {
  MinimapWorld world;
  world.minimap->marks = {{"Ring1", {1, 0.8f, 0, 1}}};
  GameObject* coin = GameObject::Create("Coin");
  coin->transform().SetLocalPosition({10, 1, 40});
  const auto dots = [&world] {
    // Running a full survey period ensures that a survey falls within these frames, wherever in
    // the cycle the call begins. The lambda returns a copy, so the result does not change with
    // later frames.
    for (int i = 0; i < Minimap::kFramesPerPickupSurvey; ++i) world.engine.Frame(1.0f / 60);
    return ShapesOf(*world.minimap, "Pickups");
  };
  ASSERT_TRUE(dots().empty());
  coin->SetTag("Ring1");
  ASSERT_EQ(dots().size(), 1u) << "tagged";
  world.minimap->marks[0].color = {0, 1, 0, 1};
  EXPECT_EQ(dots().at(0).color, world.minimap->marks[0].color) << "recoloured";
  coin->SetTag("Untagged");
  EXPECT_TRUE(dots().empty()) << "tag taken off";
}

// A move has to show after one frame, without waiting for a survey, and also when it is the parent
// that moves.
TEST(Minimap, DrawsAMarkedObjectWhereItIsNowWhenItOrWhatCarriesItMoves) {
  MinimapWorld world;
  world.minimap->marks = {{"Ring1", {1, 0.8f, 0, 1}}};
  GameObject* shelf = GameObject::Create("Shelf");
  // The shelf stands where the player is, so the coin's local position equals its offset from the
  // player, and moving the shelf from x = 10 to 15 shifts the dot 5 to the right.
  shelf->transform().SetLocalPosition({10, 0, 20});
  GameObject* coin = GameObject::Create("Coin", shelf);
  coin->SetTag("Ring1");
  coin->transform().SetLocalPosition({0, 1, 20});
  const auto dotMiddle = [&world] {
    world.engine.Frame(1.0f / 60);
    const std::vector<ShapePath>& dots = ShapesOf(*world.minimap, "Pickups");
    // With no dot or several, this returns a point far off the radar, so the caller's comparison
    // fails without indexing an empty list.
    return dots.size() == 1 ? Middle(dots[0]) : glm::vec2(1e9f);
  };
  EXPECT_NEAR(dotMiddle().y, 20, 1e-3f);
  coin->transform().SetLocalPosition(WithZ(coin->transform().localPosition(), 30));
  EXPECT_NEAR(dotMiddle().y, 30, 1e-3f) << "the coin moved";
  shelf->transform().SetLocalPosition(WithX(shelf->transform().localPosition(), 15));
  EXPECT_NEAR(dotMiddle().x, 5, 1e-3f) << "what carries it moved";
}

TEST(Minimap, WithNothingToFollowItDrawsNothing) {
  MinimapWorld world;
  world.Vehicle("Other", {10, 0, 30});
  world.minimap->Follow(nullptr);
  world.engine.Frame(1.0f / 60);
  EXPECT_EQ(world.ShownBlips(), 0);
  EXPECT_FALSE(world.minimap->targetBlip()->activeSelf());
  // The background is hidden by making its bands fully transparent, so it is their alpha that is
  // checked here and not an active flag.
  for (const Transform* band : world.minimap->transform().Find("Background")->children()) {
    EXPECT_EQ(band->gameObject().GetComponent<Image>()->color.a, 0);
  }

  // Assigning target directly must work as well as calling Follow, and must bring the radar back
  // from its empty state.
  world.minimap->target = world.player;
  world.engine.Frame(1.0f / 60);
  EXPECT_EQ(world.ShownBlips(), 1);
}

TEST(Minimap, TheDiscIsARoundImageAsWideAsTheRadarsSmallerSide) {
  MinimapWorld world;
  world.engine.Frame(1.0f / 60);
  const Transform* background = world.minimap->transform().Find("Background");
  ASSERT_NE(background, nullptr);
  const Rect radar = RectTransform::RectOf(world.minimap->gameObject());
  const Rect disc = RectTransform::RectOf(background->gameObject());
  const auto* image = background->gameObject().GetComponent<Image>();
  EXPECT_NEAR(disc.size.x, std::min(radar.size.x, radar.size.y), 1e-3f);
  EXPECT_EQ(disc.size.x, disc.size.y);
  EXPECT_EQ(disc.min + disc.size * 0.5f, radar.min + radar.size * 0.5f);
  // A corner radius of at least half the width rounds a square completely into a circle.
  EXPECT_GE(image->cornerRadius, disc.size.x / 2) << "drawn as a disc";
  EXPECT_EQ(image->color, world.minimap->backgroundColor);
  EXPECT_FALSE(image->raycastTarget);
}

}  // namespace
}  // namespace ringroad
