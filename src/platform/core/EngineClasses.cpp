/*
 * Registers three groups of named static values, Time, Application and Device, with the shared
 * ClassRegistry. Each RegisterStatic call passes a lambda that fills a ClassBuilder, binding
 * either accessor functions or the address of a static variable. The accessors read the current
 * value when they are called, so nothing is captured at registration.
 */
#include "platform/core/EngineClasses.h"

#include "platform/core/ClassRegistry.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/time/Time.h"

namespace ringroad {

void RegisterEngineClasses() {
  ClassRegistry& registry = ClassRegistry::Instance();
  registry.RegisterStatic("Time", [](ClassBuilder<void>& reg) {
    reg.StaticProperty<float>(
        "timeScale", [] { return Time::timeScale; }, [](float s) { Time::SetTimeScale(s); });
    // The empty braces leave the setter out, so of the Time entries just timeScale can be
    // assigned, and that goes through SetTimeScale instead of writing the variable.
    reg.StaticProperty<float>("time", [] { return static_cast<float>(Time::time); }, {});
    reg.StaticProperty<float>("realtimeSinceStartup",
                              [] { return static_cast<float>(Time::realtimeSinceStartup); }, {});
    reg.StaticProperty<float>("deltaTime", [] { return Time::deltaTime; }, {});
    reg.StaticProperty<int>("frameCount", [] { return Time::frameCount; }, {});
  });
  registry.RegisterStatic("Application", [](ClassBuilder<void>& reg) {
    reg.StaticField("targetFrameRate", &Application::targetFrameRate);
    reg.StaticField("identifier", &Application::identifier);
  });
  // Read-only: scripts steer the device with the console's `net` and `device` commands.
  registry.RegisterStatic("Device", [](ClassBuilder<void>& reg) {
    reg.StaticProperty<bool>("networkReachable", &Device::IsNetworkReachable, {});
    reg.StaticProperty<int>("systemMemorySize", &Device::systemMemorySize, {});
  });
}

}  // namespace ringroad
