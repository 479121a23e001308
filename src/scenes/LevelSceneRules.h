#pragma once

namespace ringroad {

class ContentLibrary;

// What the level scene's controller and banner need of their settings beyond each field's type:
// lists that cover every level index and vehicle, enough opponents and spawn points where the
// level tops them up, and counts the code divides by.
void AddLevelSceneRules(ContentLibrary& library, int vehicleCount);

}  // namespace ringroad
