#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace ringroad {

// A banner of one of the maker's other apps, picked at random while online, that opens the
// app's store page.
class Crosspromo : public Component {
  RINGROAD_CLASS(Crosspromo)

 public:
  static void Reflect(ClassBuilder<Crosspromo>& reg);

  std::vector<Ref<Image>> crossimage;  // the picture of each promoted app, 0 to 3
  bool active = false;
  int i = 0;

  void OnEnable() override;
  void GoStore();
};

// A fixed link to the first promoted app.
class promolink : public Component {
  RINGROAD_CLASS(promolink)

 public:
  static void Reflect(ClassBuilder<promolink>& reg);

  void link();
};

}  // namespace ringroad
