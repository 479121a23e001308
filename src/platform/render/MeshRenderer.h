#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ringroad {

// Draws a mesh at its object's transform with a material that may be shared with others.
class MeshRenderer : public Component {
  RINGROAD_CLASS(MeshRenderer)

  static void Reflect(ClassBuilder<MeshRenderer>& reg);

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  bool castShadows = true;
  // 1 is solid; less draws the mesh see-through, over the solid world, as when it stands
  // between the camera and what it follows.
  float fade = 1;

  static const std::vector<MeshRenderer*>& allRenderers();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ringroad
