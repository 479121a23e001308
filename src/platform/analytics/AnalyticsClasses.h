#pragma once

namespace ringroad {

// Makes the analytics service reachable by name in scripts and scene files.
void RegisterAnalyticsClasses();

}  // namespace ringroad
