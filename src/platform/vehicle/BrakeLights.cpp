#include "platform/vehicle/BrakeLights.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace ringroad {
namespace {

// km/h backwards from which a rolling vehicle shows its lamps as a reversing one does.
constexpr float kReversing = 1;

}  // namespace

void BrakeLights::Reflect(ClassBuilder<BrakeLights>& reg) {
  reg.Field("vehicle", &BrakeLights::vehicle);
  reg.Field("lit", &BrakeLights::lit);
  reg.Field("braking", &BrakeLights::braking);
  reg.Property("isBraking", &BrakeLights::isBraking);
}

bool BrakeLights::isBraking() const {
  const VehicleController* driven = vehicle.Get();
  return driven && (driven->input.brake > 0 || driven->forwardSpeed() < -kReversing);
}

void BrakeLights::LateUpdate() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer || !renderer->material) return;
  renderer->material->SetColor(Material::kEmissionColor, isBraking() ? braking : lit);
}

}  // namespace ringroad
