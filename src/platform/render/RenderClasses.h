#pragma once

namespace ringroad {

// Makes the render settings the game changes reachable by name: QualitySettings.level,
// MainCamera.farClipPlane and .fieldOfView, and RenderSettings' fog.
void RegisterRenderClasses();

}  // namespace ringroad
