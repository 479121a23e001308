/*
 * Registers the analytics service as a static class, exposing its start, its send call and its
 * event count by name.
 */
#include "platform/analytics/AnalyticsClasses.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/analytics/Analytics.h"
#include "platform/core/ClassRegistry.h"

namespace ringroad {
namespace {

// Owns the name for the length of the call; the service takes only a view and copies what it
// keeps.
void SendProgression(ProgressionStatus status, std::string name) {
  Analytics::SendProgression(status, name);
}

}  // namespace

void RegisterAnalyticsClasses() {
  ClassRegistry::Instance().RegisterStatic("Analytics", [](ClassBuilder<void>& reg) {
    reg.StaticMethod("Initialize", &Analytics::Initialize);
    reg.StaticMethod("SendProgression", &SendProgression);
    reg.StaticProperty<int>(
        "eventCount",
        [] { return static_cast<int>(std::min<std::size_t>(Analytics::eventCount(), INT_MAX)); },
        {});
  });
}

}  // namespace ringroad
