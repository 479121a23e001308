/*
 * Passes the ReviewDialog type to the shared class registry through Ensure.
 */
#include "platform/review/ReviewClasses.h"

#include "platform/core/ClassRegistry.h"
#include "platform/review/ReviewDialog.h"

namespace ringroad {

void RegisterReviewClasses() {
  ClassRegistry::Instance().Ensure<ReviewDialog>();
}

}  // namespace ringroad
