#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

// The garage camera: one finger dragged sideways orbits it around the shown vehicle and zooms in
// a little; untouched, it drifts slowly around and zooms back out.
class SelectionCamMovemoment : public Component {
  RINGROAD_CLASS(SelectionCamMovemoment)

 public:
  static void Reflect(ClassBuilder<SelectionCamMovemoment>& reg);

  Ref<GameObject> vehicleRoot;  // the point orbited
  float cameraRotateSpeed = 5;
  float x = 0;  // degrees of orbit a frame, not scaled by the frame's length

  void Update() override;

 private:
  void FollowTheFinger();
  void Drift();
};

}  // namespace ringroad
