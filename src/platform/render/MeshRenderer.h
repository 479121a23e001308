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

  static const std::vector<MeshRenderer*>& allRenderers();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ringroad
