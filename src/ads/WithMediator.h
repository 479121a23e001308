#pragma once

#include "ads/AdsMediatorManagerTq.h"

namespace ringroad {

// Runs an ad request on the running mediator; with none (a scene started on its own) the
// request is quietly dropped, as an ad that cannot be shown has no visible effect.
template <class Request>
void WithMediator(Request request) {
  if (AdsMediatorManagerTq* mediator = AdsMediatorManagerTq::instance.Get()) request(*mediator);
}

}  // namespace ringroad
