/*
 * Runs the behaviour of a small demonstration panel: one component spins its object, the other
 * animates a fill image and offers the button methods ToggleLamp, Burst and Reload. Reflect
 * registers the fields and those three methods under string names, so renaming one here means
 * renaming it wherever the name is used. Each of the three methods goes through Click first, which
 * counts the press and plays a sound if a source is set.
 */
#include "samples/ShowcaseBehaviours.h"

#include <cmath>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace ringroad {

void ShowcaseSpinner::Update() {
  transform().Rotate(axis, degreesPerSecond * Time::deltaTime);
}

void ShowcaseSpinner::Reflect(ClassBuilder<ShowcaseSpinner>& reg) {
  reg.Field("axis", &ShowcaseSpinner::axis);
  reg.Field("degreesPerSecond", &ShowcaseSpinner::degreesPerSecond);
}

void ShowcaseController::Reflect(ClassBuilder<ShowcaseController>& reg) {
  reg.Field("fill", &ShowcaseController::fill);
  reg.Field("status", &ShowcaseController::status);
  reg.Field("lamp", &ShowcaseController::lamp);
  reg.Field("sparks", &ShowcaseController::sparks);
  reg.Field("sounds", &ShowcaseController::sounds);
  reg.Field("loadingPanel", &ShowcaseController::loadingPanel);
  reg.Field("clicks", &ShowcaseController::clicks);
  reg.Method("ToggleLamp", &ShowcaseController::ToggleLamp);
  reg.Method("Burst", &ShowcaseController::Burst);
  reg.Method("Reload", &ShowcaseController::Reload);
}

void ShowcaseController::Awake() {
  // The panel outlives the scene, so a reload finds the one the first load made.
  if (LoadingPanel* existing = FindObjectOfType<LoadingPanel>()) {
    loading = existing;
    return;
  }
  if (GameObject* made = Instantiate(loadingPanel)) {
    DontDestroyOnLoad(made);
    loading = made->GetComponent<LoadingPanel>();
  }
}

void ShowcaseController::Update() {
  // The sine runs from -1 to 1, so the fill stays between 0 and 1; one breath takes 2 pi / 1.5,
  // about 4.2 seconds.
  if (fill) fill->SetFillAmount(0.5f + 0.5f * static_cast<float>(std::sin(Time::time * 1.5)));
}

void ShowcaseController::Click() {
  ++clicks;
  if (sounds) sounds->PlayOneShot(ClipLibrary::Get("click"), 1);
}

void ShowcaseController::ToggleLamp() {
  Click();
  lamp->SetEnabled(!lamp->enabled());
  // Reads the state back after the switch, so the text names the lamp's new state.
  status->text = lamp->enabled() ? "Lamp on" : "Lamp off";
  Log::Info(lamp->enabled() ? "showcase: lamp on" : "showcase: lamp off");
}

void ShowcaseController::Burst() {
  Click();
  sparks->Play();
  status->text = "Sparks!";
  Log::Info("showcase: sparks");
}

void ShowcaseController::Reload() {
  Click();
  if (loading && loading->Load("Showcase")) Log::Info("showcase: reloading");
}

}  // namespace ringroad
