#include "platform/ui/VectorShape.h"

namespace ringroad {

// The paths are made by the widget that owns them each frame; a scene only places the shape.
void VectorShape::Reflect(ClassBuilder<VectorShape>&) {}

}  // namespace ringroad
