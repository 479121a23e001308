#pragma once

namespace ringroad {

// Makes the review service's dialog reachable by name in scripts.
void RegisterReviewClasses();

}  // namespace ringroad
