/*
 * Supplies the default tuning and checks a filled one. One table pairs the float members with
 * their data names, so that outside code can reach them by name and Validate can sweep them for
 * non-finite values. Validate then runs range checks that each answer with a string, empty for no
 * complaint, and returns the first complaint in list order.
 */
#include "platform/vehicle/VehicleTuning.h"

#include <array>
#include <cmath>
#include <sstream>

namespace ringroad {
namespace {

// A float added to VehicleTuning needs a row here, or the finite sweep in Validate passes over it.
// twoWheeled has no row because the member pointer can only reach floats.
constexpr auto kNumberFields = std::to_array<TuningField>({
    {"mass", &VehicleTuning::mass},
    {"engineForce", &VehicleTuning::engineForce},
    {"brakeForce", &VehicleTuning::brakeForce},
    {"topSpeed", &VehicleTuning::topSpeed},
    {"reverseSpeed", &VehicleTuning::reverseSpeed},
    {"secondsTo100", &VehicleTuning::secondsTo100},
    {"dragCoefficient", &VehicleTuning::dragCoefficient},
    {"maxSteerAngle", &VehicleTuning::maxSteerAngle},
    {"steerAngleAtTopSpeed", &VehicleTuning::steerAngleAtTopSpeed},
    {"steerSpeed", &VehicleTuning::steerSpeed},
    {"grip", &VehicleTuning::grip},
    {"rollInfluence", &VehicleTuning::rollInfluence},
    {"suspensionStiffness", &VehicleTuning::suspensionStiffness},
    {"suspensionDamping", &VehicleTuning::suspensionDamping},
    {"suspensionCompression", &VehicleTuning::suspensionCompression},
    {"suspensionRestLength", &VehicleTuning::suspensionRestLength},
    {"suspensionTravel", &VehicleTuning::suspensionTravel},
    {"wheelRadius", &VehicleTuning::wheelRadius},
    {"wheelWidth", &VehicleTuning::wheelWidth},
    {"wheelbase", &VehicleTuning::wheelbase},
    {"track", &VehicleTuning::track},
    {"centreOfMassHeight", &VehicleTuning::centreOfMassHeight},
    {"uprightAssist", &VehicleTuning::uprightAssist},
    {"nitroForce", &VehicleTuning::nitroForce},
    {"nitroDrainRate", &VehicleTuning::nitroDrainRate},
    {"nitroRefillRate", &VehicleTuning::nitroRefillRate},
    {"nitroSpeedBonus", &VehicleTuning::nitroSpeedBonus},
    {"minEngineSoundPitch", &VehicleTuning::minEngineSoundPitch},
    {"maxEngineSoundPitch", &VehicleTuning::maxEngineSoundPitch},
    {"minEngineSoundVolume", &VehicleTuning::minEngineSoundVolume},
    {"maxEngineSoundVolume", &VehicleTuning::maxEngineSoundVolume},
});

// Each check answers with the problem or nothing; NaN fails every range.
template <class... Parts>
std::string Say(const Parts&... parts) {
  // A stream lets names and floats mix in one message; floats appear with at most six significant
  // digits, so 0.35f reads as 0.35.
  std::ostringstream text;
  (text << ... << parts);
  return text.str();
}

std::string Above(std::string_view name, float value, float low) {
  // The limit itself is refused: a mass of 0 answers "mass must be above 0 (is 0)".
  if (value > low) return {};
  return Say(name, " must be above ", low, " (is ", value, ")");
}

std::string Within(std::string_view name, float value, float low, float high) {
  // Both ends are allowed, so a rollInfluence of exactly 0 or 1 passes.
  if (value >= low && value <= high) return {};
  return Say(name, " must be from ", low, " to ", high, " (is ", value, ")");
}

// Compares two fields of one tuning, and equal values pass. A travel of 0.4 with a rest length of
// 0.3 answers "suspensionTravel (0.4) must not exceed suspensionRestLength (0.3)".
std::string AtMost(std::string_view lowName, float low, std::string_view highName, float high) {
  if (low <= high) return {};
  return Say(lowName, " (", low, ") must not exceed ", highName, " (", high, ")");
}

}  // namespace

// The empty braces leave each member at the initializer written in the struct, so the defaults are
// changed there.
VehicleTuning DefaultVehicleTuning() {
  return {};
}

std::string Validate(const VehicleTuning& t) {
  // This sweep comes first because Above has no upper limit and would let infinity through, and an
  // infinite topSpeed would also lift the limits of reverseSpeed and nitroSpeedBonus.
  for (const TuningField& field : kNumberFields) {
    const float value = t.*field.member;
    if (!std::isfinite(value)) return Say(field.name, " must be a finite number");
  }
  // A field that sets another's limit is checked before it, so a bad topSpeed is reported itself
  // rather than through reverseSpeed. With the defaults, steerAngleAtTopSpeed 6 must lie in 0 to
  // 34 and nitroForce 4500 in 0 to 58000. A two-wheeler skips the range check on track, though its
  // track must still be finite.
  const std::string problems[] = {
      Above("mass", t.mass, 0),
      Above("engineForce", t.engineForce, 0),
      Above("brakeForce", t.brakeForce, 0),
      Above("topSpeed", t.topSpeed, 0),
      Within("reverseSpeed", t.reverseSpeed, 0, t.topSpeed),
      Above("secondsTo100", t.secondsTo100, 0),
      Within("dragCoefficient", t.dragCoefficient, 0, 100),
      Within("maxSteerAngle", t.maxSteerAngle, 1, 60),
      Within("steerAngleAtTopSpeed", t.steerAngleAtTopSpeed, 0, t.maxSteerAngle),
      Above("steerSpeed", t.steerSpeed, 0),
      Above("grip", t.grip, 0),
      Within("rollInfluence", t.rollInfluence, 0, 1),
      Above("suspensionStiffness", t.suspensionStiffness, 0),
      Above("suspensionDamping", t.suspensionDamping, 0),
      Above("suspensionCompression", t.suspensionCompression, 0),
      Above("suspensionRestLength", t.suspensionRestLength, 0),
      Above("suspensionTravel", t.suspensionTravel, 0),
      AtMost("suspensionTravel", t.suspensionTravel, "suspensionRestLength",
             t.suspensionRestLength),
      Above("wheelRadius", t.wheelRadius, 0),
      Above("wheelWidth", t.wheelWidth, 0),
      Above("wheelbase", t.wheelbase, 0),
      t.twoWheeled ? std::string() : Above("track", t.track, 0),
      Within("centreOfMassHeight", t.centreOfMassHeight, 0, 10),
      Within("uprightAssist", t.uprightAssist, 0, 100),
      Within("nitroForce", t.nitroForce, 0, 10 * t.engineForce),
      Within("nitroDrainRate", t.nitroDrainRate, 0, 1000),
      Within("nitroRefillRate", t.nitroRefillRate, 0, 1000),
      Within("nitroSpeedBonus", t.nitroSpeedBonus, 0, t.topSpeed),
      Above("minEngineSoundPitch", t.minEngineSoundPitch, 0),
      AtMost("minEngineSoundPitch", t.minEngineSoundPitch, "maxEngineSoundPitch",
             t.maxEngineSoundPitch),
      Within("minEngineSoundVolume", t.minEngineSoundVolume, 0, 1),
      Within("maxEngineSoundVolume", t.maxEngineSoundVolume, 0, 1),
      AtMost("minEngineSoundVolume", t.minEngineSoundVolume, "maxEngineSoundVolume",
             t.maxEngineSoundVolume),
  };
  // All checks have already run by now; the list order alone decides which problem is reported.
  for (const std::string& problem : problems) {
    if (!problem.empty()) return problem;
  }
  return {};
}

// The span views a constant table that lives as long as the program, so a caller may keep it.
std::span<const TuningField> TuningNumberFields() {
  return kNumberFields;
}

}  // namespace ringroad
