#pragma once

namespace ringroad {

// How hard the engine turns, 0 at idle to 1 at the top of a gear, from the share of top speed
// and the throttle: revs climb through five gears and drop at each change, as the ear expects.
float EngineRevs(float speedShare, float throttle);

}  // namespace ringroad
