#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace ringroad {

// The steering-mode button: each press swaps touch-screen buttons and the steering wheel and
// shows the picture of the mode a further press would bring.
class controlswitch : public Component {
  RINGROAD_CLASS(controlswitch)

 public:
  static void Reflect(ClassBuilder<controlswitch>& reg);

  std::vector<std::string> changeimage;  // picture names: 0 after switching to the wheel
  int i = 0;

  void Start() override;
  void Switch();

 private:
  void Show(std::size_t picture);
};

}  // namespace ringroad
