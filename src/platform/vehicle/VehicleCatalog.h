#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/vehicle/VehicleDefinition.h"

namespace ringroad {

// The vehicles of the content file, each validated, in file order.
struct VehicleCatalog {
  std::vector<VehicleDefinition> vehicles;

  // Null for a name the catalog does not have.
  const VehicleDefinition* Find(std::string_view name) const;
};

// A catalog, or the reason there is none: "FILE:LINE:COLUMN: ..." for malformed JSON and
// "FILE: /json/pointer: ..." for a missing or invalid field.
struct VehicleCatalogResult {
  VehicleCatalog catalog;
  std::string error;
  bool ok() const { return error.empty(); }
};

// The file holds handling classes (partial tunings over the defaults) and vehicles, each naming
// its class and overriding what it changes:
//   {"classes": {"light": {"mass": 1100}},
//    "vehicles": [{"name": "Sparrow", "class": "light", "tuning": {"topSpeed": 170},
//                  "colours": {"body": [0.9, 0.1, 0.1], "trim": [0.1, 0.1, 0.1]},
//                  "body": {"length": 4, "width": 1.8, "height": 0.6,
//                           "cabinLength": 2, "cabinHeight": 0.5},
//                  "price": 500, "bars": {"race": 0.6, "brake": 0.4, "handling": 0.7}}]}
VehicleCatalogResult LoadVehicleCatalog(const std::string& path);
// The same from text; `source` names it in messages.
VehicleCatalogResult ParseVehicleCatalog(std::string_view text, std::string_view source);

}  // namespace ringroad
