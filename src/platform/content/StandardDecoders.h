#pragma once

namespace ringroad {

class ContentLibrary;

// How scene files describe meshes, collision shapes, materials and sound clips:
//   "mesh": {"box": [2, 1, 4]}, {"cylinder": [radius, height]}, {"cone": [radius, height]},
//           {"sphere": radius},
//           {"torus": [radius, tube]}, {"plane": [width, depth]}, {"grid": [width, depth, cells]},
//           {"ramp": [x, y, z]}, {"parts": [{"mesh": ..., "position": [..], "rotation": [..],
//           "scale": [..], "color": [..]}]}; a collider's "shape" takes the same forms;
//   "material": [r, g, b(, a)] or {"color": [..], "emission": [..], "texture": "grass",
//               "tiling": metres or [across, along]};
//   "clip": a name of the clip library ("music_menu").
void AddStandardDecoders(ContentLibrary& library);

}  // namespace ringroad
