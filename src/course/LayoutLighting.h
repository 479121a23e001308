#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace ringroad {

// A level layout with a light of its own (a night, a desert glare): while the layout is the one
// being played, the scene's sun, sky and ambient light take its values, and the look the scene
// had comes back when the layout is put away, so the menu and the next level never inherit it.
class LayoutLighting : public Component {
  RINGROAD_CLASS(LayoutLighting)

 public:
  static void Reflect(ClassBuilder<LayoutLighting>& reg);

  Ref<Light> sun;
  glm::vec4 sunColor{1.0f};
  float sunIntensity = 1;
  // Left out, the sky and the ambient light keep the scene's look.
  glm::vec4 skyTopColor = RenderSettings::skyTopColor;
  glm::vec4 skyHorizonColor = RenderSettings::skyHorizonColor;
  glm::vec4 skyBottomColor = RenderSettings::skyBottomColor;
  glm::vec4 ambientLight = RenderSettings::ambientLight;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Look {
    glm::vec4 sunColor;
    float sunIntensity;
    glm::vec4 skyTopColor, skyHorizonColor, skyBottomColor, ambientLight;
  };
  Look Wanted() const;
  static Look Current(const Light* light);
  static void Apply(const Look& look, Light* light);

  Look before_{};
};

}  // namespace ringroad
