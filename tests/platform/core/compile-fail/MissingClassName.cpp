// Registering a subclass that forgot its own name macro must not compile: it would otherwise
// take its base's name and clash at run time.
#include "platform/core/GameObject.h"

namespace ringroad {

class Base : public Component {
  RINGROAD_CLASS(Base)
};
class Forgetful : public Base {};

const ClassInfo& forgetful = ClassRegistry::Instance().Ensure<Forgetful>();

}  // namespace ringroad
