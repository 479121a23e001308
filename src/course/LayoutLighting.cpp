/*
 * Swaps the scene's sun, sky and ambient light for the layout's own while the component is
 * enabled. OnEnable saves the current look in before_ and applies the wanted one; OnDisable
 * applies the saved look through the same Apply.
 */
#include "course/LayoutLighting.h"

#include "platform/core/GameObject.h"

namespace ringroad {

void LayoutLighting::Reflect(ClassBuilder<LayoutLighting>& reg) {
  reg.Field("sun", &LayoutLighting::sun);
  reg.Field("sunColor", &LayoutLighting::sunColor);
  reg.Field("sunIntensity", &LayoutLighting::sunIntensity).Range(0, 10);
  reg.Field("skyTopColor", &LayoutLighting::skyTopColor);
  reg.Field("skyHorizonColor", &LayoutLighting::skyHorizonColor);
  reg.Field("skyBottomColor", &LayoutLighting::skyBottomColor);
  reg.Field("ambientLight", &LayoutLighting::ambientLight);
}

void LayoutLighting::OnEnable() {
  Light* light = sun.Get();
  // Has to come before Apply, or the layout's own values would be saved as the look to restore.
  before_ = Current(light);
  Apply(Wanted(), light);
}

void LayoutLighting::OnDisable() {
  Apply(before_, sun.Get());
}

LayoutLighting::Look LayoutLighting::Wanted() const {
  // Must follow Look's field order: two swapped colours would still compile.
  return {sunColor, sunIntensity, skyTopColor, skyHorizonColor, skyBottomColor, ambientLight};
}

LayoutLighting::Look LayoutLighting::Current(const Light* light) {
  // Without a sun these are mere fillers, since Apply skips the light when it is null.
  return {light ? light->color : glm::vec4(1.0f),
          light ? light->intensity : 1.0f,
          RenderSettings::skyTopColor,
          RenderSettings::skyHorizonColor,
          RenderSettings::skyBottomColor,
          RenderSettings::ambientLight};
}

void LayoutLighting::Apply(const Look& look, Light* light) {
  if (light) {
    light->color = look.sunColor;
    light->intensity = look.sunIntensity;
  }
  // Sky and ambient light change even when no sun is set.
  RenderSettings::skyTopColor = look.skyTopColor;
  RenderSettings::skyHorizonColor = look.skyHorizonColor;
  RenderSettings::skyBottomColor = look.skyBottomColor;
  RenderSettings::ambientLight = look.ambientLight;
}

}  // namespace ringroad
