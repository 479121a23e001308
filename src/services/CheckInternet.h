#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace ringroad {

// Watches the device's network on the real clock, so a paused game keeps checking, and shows
// the offline panel when it is gone; after that it waits for the panel's retry button.
class CheckInternet : public Component {
  RINGROAD_CLASS(CheckInternet)

 public:
  static void Reflect(ClassBuilder<CheckInternet>& reg);

  static constexpr float kFirstWait = 5;
  static constexpr float kPollingWait = 10;
  static constexpr float kRetryWait = 0.1f;

  Ref<GameObject> PanelToShow;  // the offline panel
  float waitTime = kFirstWait;  // real seconds before the next check
  bool Running = false;         // a check cycle is under way

  void Awake() override;
  void Start() override;
  void Retry();
  static Sequence WaitForRealSeconds(float time);

 private:
  Sequence CheckCycle();
};

}  // namespace ringroad
