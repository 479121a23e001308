/*
 * Checks that a watch, having noted a transform's placement, reports a change when that transform
 * or one above it in the hierarchy is altered, and stays quiet otherwise. The cases use a
 * three-level chain and note the lowest link, then alter one link and ask again. They also follow
 * a shared count of moves and the use of a round, during which several watches are checked
 * together.
 */
#include "platform/core/PlacementWatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/core/Engine.h"
#include "support/CaseName.h"
#include "support/VectorWith.h"

namespace ringroad {
namespace {

// A wheel on a car on a trailer, watched from the wheel.
struct Chain {
  // Passing false keeps the local values as they are. The three links get a position, a rotation
  // and a scale of their own, so the changes below start from a placement that is not plain
  // identity.
  Chain() {
    wheel.SetParent(&car, false);
    car.SetParent(&trailer, false);
    wheel.SetLocalPosition({1, 0, 2});
    car.SetLocalRotation(EulerDegrees({0, 30, 0}));
    trailer.SetLocalScale(Vector3(2));
  }
  // Declared ahead of the references because members are initialised in order, and the engine has
  // to exist when the objects are created.
  Engine engine;
  Transform& trailer = GameObject::Create("Trailer")->transform();
  Transform& car = GameObject::Create("Car")->transform();
  Transform& wheel = GameObject::Create("Wheel")->transform();
  Transform& elsewhere = GameObject::Create("Elsewhere")->transform();
};

struct ChangeCase {
  const char* name;
  std::function<void(Chain&)> change;
};

class PlacementWatchTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(PlacementWatchTest, SeesAChangeAnywhereUpTheChain) {
  Chain chain;
  PlacementWatch watch;
  watch.Note(chain.wheel);
  ASSERT_TRUE(watch.Unchanged(chain.wheel));
  // The count is shared by all watches and carries over between tests, so only its change means
  // anything, not its value.
  const std::uint64_t moves = PlacementWatch::Moves();
  GetParam().change(chain);
  EXPECT_FALSE(watch.Unchanged(chain.wheel));
  EXPECT_NE(PlacementWatch::Moves(), moves) << "counted among the moves";
}

// The last two rows alter no local value: only the car's parent differs, two links above the
// watched wheel, so comparing numbers alone would miss them.
INSTANTIATE_TEST_SUITE_P(
    Changes, PlacementWatchTest,
    ::testing::Values(
        ChangeCase{"OwnPosition",
                   [](Chain& c) {
                     // At z = 2 neighbouring floats lie about 2.4e-7 apart, so adding 1e-6 does
                     // give a new value. The watch is thus held to an exact comparison, without
                     // tolerance.
                     c.wheel.SetLocalPosition(
                         WithZ(c.wheel.localPosition(), c.wheel.localPosition().z + 1e-6f));
                   }},
        ChangeCase{"ParentRotation",
                   [](Chain& c) {
                     c.car.Rotate({0, 1, 0}, 1);
                   }},
        ChangeCase{"GrandparentScale",
                   [](Chain& c) { c.trailer.SetLocalScale(WithY(c.trailer.localScale(), 3)); }},
        // Equal as numbers, yet a different bit pattern: the safe answer is a change.
        ChangeCase{
            "SignOfZero",
            [](Chain& c) { c.wheel.SetLocalPosition(WithY(c.wheel.localPosition(), -0.0f)); }},
        ChangeCase{"NewParent", [](Chain& c) { c.car.SetParent(&c.elsewhere, false); }},
        ChangeCase{"NoParent", [](Chain& c) { c.car.SetParent(nullptr, false); }}),
    CaseName());

TEST(PlacementWatch, KnowsNothingUntilNotedOrWhenTheNoteIsNotTrusted) {
  Chain chain;
  PlacementWatch watch;
  EXPECT_FALSE(watch.Unchanged(chain.wheel));
  // A note made with false leaves the watch as ignorant as one never noted; the plain note that
  // follows is what makes it answer true.
  watch.Note(chain.wheel, false);
  EXPECT_FALSE(watch.Unchanged(chain.wheel));
  watch.Note(chain.wheel);
  const std::uint64_t moves = PlacementWatch::Moves();
  chain.elsewhere.SetLocalPosition(WithX(chain.elsewhere.localPosition(), 5));
  EXPECT_TRUE(watch.Unchanged(chain.wheel)) << "what is not up the chain does not count";
  EXPECT_EQ(PlacementWatch::Moves(), moves) << "nor is it counted among the moves";
  watch.Forget();
  EXPECT_FALSE(watch.Unchanged(chain.wheel));
}

TEST(PlacementWatch, ARoundSeesWhatMovedBeforeItOpenedForEveryWatchBelowIt) {
  Chain chain;
  Transform& spare = GameObject::Create("Spare", &chain.car.gameObject())->transform();
  PlacementWatch wheel, spareWatch;
  wheel.Note(chain.wheel);
  spareWatch.Note(spare);
  // Moved before the round opens, and above both watched transforms.
  chain.trailer.SetLocalPosition(WithX(chain.trailer.localPosition(), 1));
  {
    const PlacementWatch::Round round;
    EXPECT_FALSE(wheel.Unchanged(chain.wheel));
    // The wheel's check has already met the trailer's move. That must not use the move up, or the
    // spare would wrongly read as unchanged.
    EXPECT_FALSE(spareWatch.Unchanged(spare)) << "the trailer was compared once, for both";
    wheel.Note(chain.wheel);
    spareWatch.Note(spare);
  }
  // A second round, opened after the first has closed with its scope: the notes taken during the
  // first must hold in it.
  const PlacementWatch::Round round;
  EXPECT_TRUE(wheel.Unchanged(chain.wheel));
  EXPECT_TRUE(spareWatch.Unchanged(spare));
}

}  // namespace
}  // namespace ringroad
