#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace ringroad {

// A headless engine with an in-memory store, and objects made as a scene makes them: every
// field set before the first Awake.
class FrontendFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  FrontendFixture() {
    PlayerPrefs::Close();
    Log::Clear();
    Device::Reset();
  }
  ~FrontendFixture() override { Device::Reset(); }

  GameObject* Object(const std::string& name, bool active = true, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(active);
    return object;
  }
  Text* TextObject(const std::string& name) { return Object(name)->AddComponent<Text>(); }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) engine.Frame(kFrame);
  }

  bool Logged(std::string_view text) const {
    for (const LogLine& line : Log::Lines()) {
      if (line.text == text) return true;
    }
    return false;
  }

  Engine engine;
};

}  // namespace ringroad
