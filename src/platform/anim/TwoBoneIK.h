#pragma once

#include "platform/core/Transform.h"

namespace ringroad {

// Turns `upper` and `middle` so that `end`, a descendant of `middle` as `middle` is of `upper`,
// lands on `target`; a target out of reach gets the chain straight and pointing at it. The middle
// joint bends towards `bendHint`, a world direction, or keeps its present side when the hint
// lies along the reach. Bone lengths are the distances between the joints as they stand.
void SolveTwoBoneIK(Transform& upper, Transform& middle, const Transform& end,
                    const Vector3& target, const Vector3& bendHint);

}  // namespace ringroad
