#pragma once

#include <vector>

#include "level/LevelData.h"

namespace ringroad {

// Where the level controller finds each level index's record: the course's objective banner
// holds them, and the controller reaches them through this without knowing the banner.
class LevelRecords {
 public:
  virtual ~LevelRecords() = default;
  virtual const std::vector<LevelData>& records() const = 0;
};

}  // namespace ringroad
