#pragma once

#include <vector>

#include "course/RewardNumbers.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace ringroad {

// On the player's vehicle: turns contact with the course's rings, coins, balls, hurdles and the
// finish line into coins and outcomes.
class moneyadd : public Component {
  RINGROAD_CLASS(moneyadd)

 public:
  static void Reflect(ClassBuilder<moneyadd>& reg);

  Ref<Text> coins;
  Ref<GameObject> sound;   // rings, coins and ball kicks
  Ref<GameObject> sound1;  // hurdles
  // Effects: 0 coin and ball, 1 switched off when the pickup window closes, 2 and 3 rings, 4 and
  // 5 big rings.
  std::vector<Ref<GameObject>> particl;
  std::vector<Ref<GameObject>> randomtextp;  // one shown at random for a big ring
  Ref<GameObject> camera;                    // carries the chase camera
  Ref<RewardNumbers> rewardNumbers;          // shows each credit where it was earned

  bool oncetime = false;       // the pickup window is open
  bool checkforlives = false;  // the hurdle window is open

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void wait();
  void ok();
  void win();

 private:
  void Credit(int amount, const GameObject& source);
};

}  // namespace ringroad
