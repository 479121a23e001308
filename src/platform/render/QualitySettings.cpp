/*
 * Keeps the stored level a valid index into kLevels, which current() reads unchecked.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace ringroad {

void QualitySettings::SetQualityLevel(int level) {
  level_ = std::clamp(level, 0, static_cast<int>(kLevels.size()) - 1);
}

}  // namespace ringroad
