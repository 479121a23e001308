/*
 * Defines what passes between the ad network and its callers: error values with their log names,
 * and listener interfaces for initialising, loading and showing. Each listener carries a lifetime
 * whose token the network checks before it answers.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/ads_sdk/AdEvent.h"

namespace ringroad {

// The values of these three enums index the name tables behind NameOf, so reordering one means
// reordering its table.
enum class InitializationError { UNKNOWN, INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
enum class LoadError { UNKNOWN, INITIALIZE_FAILED, INTERNAL_ERROR, INVALID_ARGUMENT, NO_FILL };
enum class ShowError { NOT_INITIALIZED, NOT_READY, INVALID_ARGUMENT, ALREADY_SHOWING };
// How a viewer left a shown placement.
enum class ShowCompletionState { SKIPPED = 0, COMPLETED = 1, UNKNOWN = 2 };

// The error values as the log writes them.
std::string_view NameOf(InitializationError error);
std::string_view NameOf(LoadError error);
std::string_view NameOf(ShowError error);

// The network's listeners; one destroyed before its answer arrives simply hears nothing.
class InitializationListener {
 public:
  virtual ~InitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
  // Held by value, so it ends together with the listener and pending answers can tell.
  AdLifetime listenerLifetime;
};

class LoadListener {
 public:
  virtual ~LoadListener() = default;
  virtual void OnAdsAdLoaded(const std::string& placementId) = 0;
  // INITIALIZE_FAILED means Load came before Initialize, INVALID_ARGUMENT an undeclared placement,
  // and NO_FILL a request that brought no ad.
  virtual void OnAdsFailedToLoad(const std::string& placementId, LoadError error,
                                 const std::string& message) = 0;
  AdLifetime listenerLifetime;
};

class ShowListener {
 public:
  virtual ~ShowListener() = default;
  virtual void OnAdsShowFailure(const std::string& placementId, ShowError error,
                                const std::string& message) = 0;
  virtual void OnAdsShowStart(const std::string& placementId) = 0;
  virtual void OnAdsShowClick(const std::string& placementId) = 0;
  virtual void OnAdsShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
  AdLifetime listenerLifetime;
};

}  // namespace ringroad
