/*
 * Turns JSON text into a VehicleCatalog, or into one error message that says where the problem
 * lies. LoadVehicleCatalog reads the file and hands its text to ParseVehicleCatalog, which parses
 * it and lets Catalog check the handling classes before building the vehicles that refer to them.
 * The helpers throw FieldError at the first problem, with a pointer such as /vehicles/2/price, and
 * ParseVehicleCatalog catches it, so one mistake rejects the whole catalog. Syntax errors are
 * placed by line and column instead.
 */
#include "platform/vehicle/VehicleCatalog.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/BoundedFile.h"

namespace ringroad {
namespace {

using nlohmann::json;

// Has to stay within the range of int, since Price casts to int after checking against it.
constexpr std::uint64_t kMaxPrice = 10'000'000;
// A garage of a few dozen vehicles is kilobytes; the bound keeps a mistaken path from eating
// memory.
constexpr std::uintmax_t kMaxCatalogBytes = 4 * 1024 * 1024;
// Metres: a body beyond this is a typing slip, and its physics would no longer be finite.
constexpr float kMaxBodySize = 50.0f;

// A problem at a place in the document, named by its JSON pointer.
struct FieldError {
  // Empty for the document's root, which ParseVehicleCatalog words as "the document".
  std::string pointer;
  std::string message;
};

std::string TypeOf(const json& value) {
  return value.type_name();
}

// A value as the file wrote it, cut short so a message stays one line.
std::string Shown(const json& value) {
  // An indent of -1 keeps the dump on one line, and the replace handler keeps dump from throwing
  // on invalid UTF-8 while an error is being reported.
  const std::string text = value.dump(-1, ' ', true, json::error_handler_t::replace);
  // Text of 41 characters becomes 37 plus the dots, 40 in all; text of exactly 40 is shown whole.
  return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// The error points at the object that lacks the key, as the key itself has no place in the
// document. The result refers into `object`, so it lives no longer than that does.
const json& Require(const json& object, const std::string& pointer, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) throw FieldError{pointer, std::string("missing field \"") + key + "\""};
  return *it;
}

void ExpectObject(const json& value, const std::string& pointer) {
  if (!value.is_object()) throw FieldError{pointer, "expected an object, got " + TypeOf(value)};
}

float Number(const json& value, const std::string& pointer) {
  if (!value.is_number()) throw FieldError{pointer, "expected a number, got " + TypeOf(value)};
  return value.get<float>();
}

std::string String(const json& value, const std::string& pointer) {
  if (!value.is_string()) throw FieldError{pointer, "expected a string, got " + TypeOf(value)};
  return value.get<std::string>();
}

glm::vec4 Colour(const json& value, const std::string& pointer) {
  const bool shaped = value.is_array() && (value.size() == 3 || value.size() == 4);
  if (!shaped) throw FieldError{pointer, "expected a colour of 3 or 4 numbers from 0 to 1"};
  // Starting from all ones gives a colour of three numbers an alpha of 1.
  glm::vec4 colour(1.0f);
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string at = pointer + "/" + std::to_string(i);
    const float channel = Number(value[i], at);
    // Written as a negated range so that NaN, which fails every comparison, would be refused too.
    if (!(channel >= 0 && channel <= 1)) throw FieldError{at, "expected a number from 0 to 1"};
    colour[static_cast<int>(i)] = channel;
  }
  return colour;
}

// Overrides the fields an object names; any other key is a mistake worth reporting.
void ApplyTuning(const json& object, const std::string& pointer, VehicleTuning& tuning) {
  ExpectObject(object, pointer);
  for (const auto& [key, value] : object.items()) {
    const std::string at = pointer + "/" + key;
    // Handled apart because it is a boolean, while the fields from TuningNumberFields are all read
    // as numbers.
    if (key == "twoWheeled") {
      if (!value.is_boolean()) throw FieldError{at, "expected true or false, got " + TypeOf(value)};
      tuning.twoWheeled = value.get<bool>();
      continue;
    }
    const auto fields = TuningNumberFields();
    const auto field = std::ranges::find(fields, key, &TuningField::name);
    if (field == fields.end()) throw FieldError{at, "unknown tuning field \"" + key + "\""};
    // The table entry holds a pointer to member, so one line writes whichever field was named.
    // Fields the object leaves out keep the value `tuning` came with, which is what lets a
    // vehicle's tuning lie over its class's.
    tuning.*field->member = Number(value, at);
  }
}

// One of a list of names, as its index.
template <std::size_t N>
int NameIndex(const json& value, const std::string& pointer, const char* const (&names)[N]) {
  // Callers cast the index straight to Stripes or BodyStyle, so each name list has to stay in the
  // order of its enum's values.
  const std::string name = String(value, pointer);
  for (std::size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<int>(i);
  }
  std::string known;
  for (const char* option : names) known += (known.empty() ? "" : ", ") + std::string(option);
  throw FieldError{pointer, "expected one of " + known + ", got " + Shown(value)};
}

// Without a style a body is modelled as its handling class suggests.
BodyStyle DefaultStyle(const VehicleDefinition& vehicle) {
  // Two wheels win over the class name, so a "derby" vehicle whose tuning sets twoWheeled is still
  // a Bike.
  if (vehicle.tuning.twoWheeled) return BodyStyle::Bike;
  if (vehicle.handlingClass == "monster") return BodyStyle::Monster;
  if (vehicle.handlingClass == "derby") return BodyStyle::Derby;
  return BodyStyle::Sedan;
}

// Both fields are optional: what the object leaves out keeps VehicleLivery's own default.
VehicleLivery Livery(const json& object, const std::string& pointer) {
  ExpectObject(object, pointer);
  VehicleLivery livery;
  for (const auto& [key, value] : object.items()) {
    const std::string at = pointer + "/" + key;
    if (key == "stripes") {
      livery.stripes = static_cast<Stripes>(NameIndex(value, at, kStripesNames));
    } else if (key == "number") {
      if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 99) {
        throw FieldError{at, "expected a whole number from 0 to 99, got " + Shown(value)};
      }
      livery.number = value.get<int>();
    } else {
      throw FieldError{at, "unknown livery field \"" + key + "\""};
    }
  }
  return livery;
}

// All five sizes are required. Other keys are not looked at here; Vehicle reads "style" from the
// same object afterwards.
VehicleBodyShape Body(const json& object, const std::string& pointer) {
  ExpectObject(object, pointer);
  VehicleBodyShape body;
  const std::pair<const char*, float VehicleBodyShape::*> sizes[] = {
      {"length", &VehicleBodyShape::length},
      {"width", &VehicleBodyShape::width},
      {"height", &VehicleBodyShape::height},
      {"cabinLength", &VehicleBodyShape::cabinLength},
      {"cabinHeight", &VehicleBodyShape::cabinHeight},
  };
  for (const auto& [key, member] : sizes) {
    const std::string at = pointer + "/" + key;
    body.*member = Number(Require(object, pointer, key), at);
    // Zero passes here because a cabin may have no size, in which case BuildVehicle gives it no
    // collider; the check after the loop is stricter for the body itself.
    if (!(body.*member >= 0)) throw FieldError{at, "expected a size of 0 or more"};
    if (body.*member > kMaxBodySize) {
      throw FieldError{at,
                       "expected a size of at most " + std::to_string(int(kMaxBodySize)) + " m"};
    }
  }
  if (!(body.length > 0 && body.width > 0 && body.height > 0)) {
    throw FieldError{pointer, "length, width and height must be above 0"};
  }
  return body;
}

int Price(const json& value, const std::string& pointer) {
  // The parser stores only whole numbers without a minus sign as unsigned, so -5 and 100.0 both
  // fail. Comparing in 64 bits before the cast means 4294967301 is refused rather than wrapped to
  // 5.
  const bool whole = value.is_number_unsigned() && value.get<std::uint64_t>() <= kMaxPrice;
  if (!whole) {
    throw FieldError{pointer, "expected a whole number of coins from 0 to " +
                                  std::to_string(kMaxPrice) + ", got " + Shown(value)};
  }
  return static_cast<int>(value.get<std::uint64_t>());
}

VehicleBars Bars(const json& object, const std::string& pointer) {
  ExpectObject(object, pointer);
  VehicleBars bars;
  const std::pair<const char*, float VehicleBars::*> entries[] = {
      {"race", &VehicleBars::race},
      {"brake", &VehicleBars::brake},
      {"handling", &VehicleBars::handling},
  };
  // Unknown names are looked for before missing ones, so a misspelt "raec" is reported as an
  // unknown bar and not as a missing "race".
  for (const auto& [key, value] : object.items()) {
    const bool known = std::ranges::any_of(entries, [&](const auto& e) { return key == e.first; });
    if (!known) throw FieldError{pointer + "/" + key, "unknown bar \"" + key + "\""};
  }
  for (const auto& [key, member] : entries) {
    const std::string at = pointer + "/" + key;
    bars.*member = Number(Require(object, pointer, key), at);
    if (!(bars.*member >= 0 && bars.*member <= 1))
      throw FieldError{at, "expected a number from 0 to 1"};
  }
  return bars;
}

// Builds one vehicle in an order that matters: the tuning is complete before the default style and
// the final validation read it.
VehicleDefinition Vehicle(const json& entry, const std::string& pointer,
                          const std::map<std::string, json>& classes) {
  ExpectObject(entry, pointer);
  VehicleDefinition vehicle;
  vehicle.name = String(Require(entry, pointer, "name"), pointer + "/name");
  if (vehicle.name.empty()) throw FieldError{pointer + "/name", "a vehicle needs a name"};
  vehicle.handlingClass = String(Require(entry, pointer, "class"), pointer + "/class");
  const auto handling = classes.find(vehicle.handlingClass);
  if (handling == classes.end()) {
    std::string known;
    // The map is sorted by name, so the known classes are listed alphabetically whatever their
    // order in the file.
    for (const auto& [name, tuning] : classes) known += (known.empty() ? "" : ", ") + name;
    throw FieldError{pointer + "/class", "unknown handling class \"" + vehicle.handlingClass +
                                             "\" (known: " + known + ")"};
  }
  // The class goes on first and the vehicle's own tuning second, so where both name a field the
  // vehicle's value stands.
  ApplyTuning(handling->second, "/classes/" + handling->first, vehicle.tuning);
  if (const auto tuning = entry.find("tuning"); tuning != entry.end()) {
    ApplyTuning(*tuning, pointer + "/tuning", vehicle.tuning);
  }
  const json& colours = Require(entry, pointer, "colours");
  ExpectObject(colours, pointer + "/colours");
  vehicle.bodyColour =
      Colour(Require(colours, pointer + "/colours", "body"), pointer + "/colours/body");
  vehicle.trimColour =
      Colour(Require(colours, pointer + "/colours", "trim"), pointer + "/colours/trim");
  const json& body = Require(entry, pointer, "body");
  vehicle.body = Body(body, pointer + "/body");
  // Set after Body, whose result replaces the whole shape including its style. The contains test
  // comes first because operator[] on a const json must not be given a missing key.
  vehicle.body.style = body.contains("style")
                           ? static_cast<BodyStyle>(
                                 NameIndex(body["style"], pointer + "/body/style", kBodyStyleNames))
                           : DefaultStyle(vehicle);
  if (const auto livery = entry.find("livery"); livery != entry.end()) {
    vehicle.livery = Livery(*livery, pointer + "/livery");
  }
  vehicle.price = Price(Require(entry, pointer, "price"), pointer + "/price");
  vehicle.bars = Bars(Require(entry, pointer, "bars"), pointer + "/bars");
  // Only the merged tuning is validated, since a class may rely on its vehicles to fill in or
  // correct values.
  if (std::string problem = Validate(vehicle.tuning); !problem.empty()) {
    throw FieldError{pointer, "\"" + vehicle.name + "\": " + problem};
  }
  return vehicle;
}

VehicleCatalog Catalog(const json& document) {
  ExpectObject(document, "");
  std::map<std::string, json> classes;
  const json& classList = Require(document, "", "classes");
  ExpectObject(classList, "/classes");
  for (const auto& [name, tuning] : classList.items()) {
    VehicleTuning checked;  // a class's mistakes are reported at the class, not its vehicles
    ApplyTuning(tuning, "/classes/" + name, checked);
    // Kept as JSON rather than as the checked tuning, so that Vehicle can apply just the fields
    // the class names.
    classes.emplace(name, tuning);
  }
  const json& vehicles = Require(document, "", "vehicles");
  if (!vehicles.is_array()) throw FieldError{"/vehicles", "expected a list of vehicles"};
  VehicleCatalog catalog;
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    const std::string pointer = "/vehicles/" + std::to_string(i);
    VehicleDefinition vehicle = Vehicle(vehicles[i], pointer, classes);
    // Looked up before the vehicle is added, so it cannot match itself; the error lands on the
    // later of the two entries.
    if (catalog.Find(vehicle.name)) {
      throw FieldError{pointer + "/name", "\"" + vehicle.name + "\" is named twice"};
    }
    catalog.vehicles.push_back(std::move(vehicle));
  }
  return catalog;
}

// nlohmann counts bytes; editors count lines and columns from 1.
std::string Position(std::string_view text, std::size_t byte) {
  // The byte count is 1-based and includes the offending character, so one less is the length of
  // the text before it. For "{", a newline, two spaces and "x", byte 5 gives end 4, and the result
  // is 2:3. The clamp covers an error reported past the end of the text.
  const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  const std::string_view before = text.substr(0, end);
  const std::size_t line = 1 + static_cast<std::size_t>(std::ranges::count(before, '\n'));
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t column = end - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return std::to_string(line) + ":" + std::to_string(column);
}

// The library's message without its own prefix and position, which the caller restates.
std::string Reason(const nlohmann::json::parse_error& error) {
  const std::string what = error.what();
  const std::size_t column = what.find(", column ");
  // The reason follows the first ": " after the column. A message without that shape is returned
  // whole.
  const std::size_t colon = column == std::string::npos ? column : what.find(": ", column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

// Matches the name exactly, case included. The pointer leads into `vehicles`, so adding to or
// removing from that vector can leave it dangling.
const VehicleDefinition* VehicleCatalog::Find(std::string_view name) const {
  const auto it = std::ranges::find(vehicles, name, &VehicleDefinition::name);
  return it == vehicles.end() ? nullptr : &*it;
}

VehicleCatalogResult ParseVehicleCatalog(std::string_view text, std::string_view source) {
  VehicleCatalogResult result;
  json document;
  try {
    // The last two arguments let parse throw its errors and skip comments in the file.
    document = json::parse(text, nullptr, true, true);
  } catch (const json::parse_error& error) {
    result.error = std::string(source) + ":" + Position(text, error.byte) + ": " + Reason(error);
    // Thrown for a number such as 1e999 that overflows a double; unlike parse_error it carries no
    // byte to turn into a position.
    return result;
  } catch (const json::out_of_range&) {
    result.error = std::string(source) + ": a number is too large to hold";
    return result;
  }
  try {
    // Assigned only once Catalog returns, so a FieldError leaves the result's catalog as it was
    // constructed, with no half-read list.
    result.catalog = Catalog(document);
  } catch (const FieldError& error) {
    const std::string at = error.pointer.empty() ? "the document" : error.pointer;
    result.error = std::string(source) + ": " + at + ": " + error.message;
  }
  return result;
}

VehicleCatalogResult LoadVehicleCatalog(const std::string& path) {
  // The same bound as every other content file: a device or a pipe here would never end.
  BoundedFileText file = ReadBoundedFile(path, kMaxCatalogBytes);
  // Compares against ReadBoundedFile's exact wording; if that changed, a missing file would simply
  // fall through to the longer message below.
  if (file.error == "no such file") return {{}, path + ": cannot be read"};
  if (!file.error.empty()) return {{}, path + ": cannot be read: " + file.error};
  return ParseVehicleCatalog(file.text, path);
}

}  // namespace ringroad
