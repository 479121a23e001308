/*
 * Takes one car through throttle, braking, reversing and coasting and checks the emission colour
 * of its tail lamps at each stage. The stages build on each other, since each starts with the
 * speed the last one left.
 */
#include "platform/vehicle/BrakeLights.h"

#include "VehicleWorld.h"
#include "platform/render/MeshRenderer.h"

namespace ringroad {
namespace {

using BrakeLightsTest = VehicleWorld;

TEST_F(BrakeLightsTest, TailLampsGlowBrighterWhileBrakingOrRollingBackwards) {
  VehicleController* car = Vehicle("Sparrow", {0, 0, 0});
  auto* lights = car->gameObject().GetComponentInChildren<BrakeLights>();
  ASSERT_NE(lights, nullptr);
  const Material& lamps = *lights->GetComponent<MeshRenderer>()->material;
  auto glow = [&] { return lamps.GetColor(Material::kEmissionColor); };

  car->input.throttle = 1;
  Run(2);
  EXPECT_EQ(glow(), lights->lit);
  car->input = {};
  car->input.brake = 1;
  Run(0.1f);
  EXPECT_EQ(glow(), lights->braking);
  Run(5);
  ASSERT_LT(car->forwardSpeed(), -5) << "the held brake reverses once stopped";
  car->input = {};
  // Kept short so that the car is still rolling backwards with every control released.
  Run(0.1f);
  EXPECT_EQ(glow(), lights->braking) << "still rolling backwards";
  car->input.throttle = 1;
  Run(2);
  EXPECT_EQ(glow(), lights->lit);
}

}  // namespace
}  // namespace ringroad
