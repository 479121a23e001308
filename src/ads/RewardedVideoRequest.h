#pragma once

#include "ads/AdsMediatorManagerTq.h"
#include "ads/VideoAdsNetwork.h"

namespace ringroad {

// Asks for a rewarded video as every feature does: the mediator's networks first, the second
// network's when they had nothing to show. The reward comes back later through the route the
// caller set before asking.
inline void RequestRewardedVideo() {
  AdsMediatorManagerTq* mediator = AdsMediatorManagerTq::instance.Get();
  if (mediator && mediator->playRewardedVideo()) return;
  if (VideoAdsNetwork* network = VideoAdsNetwork::Instance.Get()) network->ShowRewarded();
}

}  // namespace ringroad
