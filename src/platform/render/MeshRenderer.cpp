/*
 * Registers mesh, material and castShadows for reflection, but not fade, and keeps the renderer in
 * the enabled list that allRenderers returns from OnEnable until OnDisable.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/EnabledList.h"

namespace ringroad {

void MeshRenderer::Reflect(ClassBuilder<MeshRenderer>& reg) {
  reg.Field("mesh", &MeshRenderer::mesh);
  reg.Field("material", &MeshRenderer::material);
  reg.Field("castShadows", &MeshRenderer::castShadows);
}

const std::vector<MeshRenderer*>& MeshRenderer::allRenderers() {
  return EnabledList<MeshRenderer>::Items();
}

void MeshRenderer::OnEnable() {
  EnabledList<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable() {
  EnabledList<MeshRenderer>::Remove(this);
}

}  // namespace ringroad
