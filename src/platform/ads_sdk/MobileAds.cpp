/*
 * Both entry points put their work on the simulated network's queue, so a callback runs at a
 * delivery and not inside the call.
 */
#include "platform/ads_sdk/MobileAds.h"

#include "platform/ads_sdk/SimulatedAdNetwork.h"

namespace ringroad {

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> completed) {
  ++initializeCount_;
  SimulatedAdNetwork::Post([completed = std::move(completed)] {
    if (completed) completed(InitializationStatus{});
  });
}

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
  SimulatedAdNetwork::Post(std::move(action));
}

}  // namespace ringroad
