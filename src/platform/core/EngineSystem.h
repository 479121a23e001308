#pragma once

namespace ringroad {

// A subsystem the engine drives at its place in the frame: input, physics, rendering.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void PollInput() {}
  // One fixed physics step, with its contact callbacks delivered before it returns.
  virtual void FixedStep(float) {}
  virtual void InverseKinematics() {}
  virtual void Render() {}
};

}  // namespace ringroad
