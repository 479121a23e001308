#include "platform/core/Object.h"

#include "platform/core/Engine.h"

namespace ringroad {

Object::Object() : id_(ObjectTable::Instance().Add(this)) {}

Object::~Object() {
  ObjectTable::Instance().Remove(id_);
}

std::string Object::Describe() const {
  return "object '" + name_ + "'";
}

void Object::Destroy(Object* object, float seconds) {
  if (!object || !Engine::Exists() || !ObjectTable::Instance().Get(object->id())) return;
  Engine& engine = Engine::Instance();
  if (seconds > 0) {
    Ref<Object> target(object);
    // Owned by nobody, so that the target's own CancelInvoke leaves it; the reference guards it.
    engine.delayedCalls().Schedule(0, "Destroy", seconds, [target] {
      if (Object* due = target.Get()) Destroy(due);
    });
    return;
  }
  engine.QueueDestroy(object);
}

}  // namespace ringroad
