/*
 * Simulates an ad network whose placements are declared, loaded and then shown, with one shared
 * state behind the static methods. Initialize must succeed before Load or Show, and a placement
 * must be declared before it is loaded. A fill marks the placement as loaded, and a show that
 * begins uses that mark up. Replies reach a listener only while its lifetime token is still alive.
 */
#include "platform/video_network/VideoNetwork.h"

#include <map>
#include <set>

#include "platform/ads_sdk/FullScreenAdScreen.h"
#include "platform/ads_sdk/SimulatedAdNetwork.h"

namespace ringroad {
namespace {

struct NetworkState {
  std::map<std::string, bool, std::less<>> placements;  // placement -> rewarded
  bool initialized = false;
  bool testMode = false;
  // Filled placements waiting to be shown. Being a set, it counts two fills of one placement as a
  // single show.
  std::set<std::string, std::less<>> loaded;
};

// Built on first use, so a call made during static initialisation also finds it ready.
NetworkState& State() {
  static NetworkState state;
  return state;
}

// Runs a listener's answer on the main loop, unless the listener has gone by then.
template <class Listener, class Reply>
void Answer(Listener* listener, Reply answer) {
  if (!listener) return;
  // The token is taken now, while the listener exists, and tested when the task runs; the raw
  // pointer is followed only if the token has not expired. The reply is copied into the task, so
  // it must own whatever it captures.
  SimulatedAdNetwork::Post([listener, alive = listener->listenerLifetime.token(), answer] {
    if (!alive.expired()) answer(*listener);
  });
}

}  // namespace

std::string_view NameOf(InitializationError error) {
  static constexpr std::string_view kNames[] = {"UNKNOWN", "INTERNAL_ERROR", "INVALID_ARGUMENT",
                                                "AD_BLOCKER_DETECTED"};
  // The enumerator's value is the index, so the names must keep the enum's order and a new
  // enumerator needs its name in the same position.
  return kNames[static_cast<int>(error)];
}

std::string_view NameOf(LoadError error) {
  static constexpr std::string_view kNames[] = {"UNKNOWN", "INITIALIZE_FAILED", "INTERNAL_ERROR",
                                                "INVALID_ARGUMENT", "NO_FILL"};
  // LoadError::NO_FILL has the value 4 and so picks the fifth name.
  return kNames[static_cast<int>(error)];
}

std::string_view NameOf(ShowError error) {
  static constexpr std::string_view kNames[] = {"NOT_INITIALIZED", "NOT_READY", "INVALID_ARGUMENT",
                                                "ALREADY_SHOWING"};
  return kNames[static_cast<int>(error)];
}

void VideoNetwork::DeclarePlacement(const std::string& placementId, bool rewarded) {
  // Declaring a placement again replaces its rewarded flag.
  State().placements[placementId] = rewarded;
}

void VideoNetwork::Initialize(const std::string& gameId, bool testMode,
                              InitializationListener* listener) {
  // An empty identifier changes nothing, so a network that was already initialised stays so.
  if (gameId.empty()) {
    Answer(listener, [](InitializationListener& l) {
      l.OnInitializationFailed(InitializationError::INVALID_ARGUMENT,
                               "the game identifier is empty");
    });
    return;
  }
  // The state is set before the answer is posted, so isInitialized is true as soon as this call
  // returns.
  State().initialized = true;
  State().testMode = testMode;
  Answer(listener, [](InitializationListener& l) { l.OnInitializationComplete(); });
}

bool VideoNetwork::isInitialized() {
  return State().initialized;
}

bool VideoNetwork::testMode() {
  return State().testMode;
}

void VideoNetwork::Load(const std::string& placementId, LoadListener* listener) {
  // Capturing by reference is fine here because fail runs only inside Load; the inner reply runs
  // later and therefore copies its values.
  const auto fail = [&](LoadError error, std::string message) {
    Answer(listener, [placementId, error, message](LoadListener& l) {
      l.OnAdsFailedToLoad(placementId, error, message);
    });
  };
  if (!State().initialized) return fail(LoadError::INITIALIZE_FAILED, "not initialised");
  if (!State().placements.contains(placementId)) {
    return fail(LoadError::INVALID_ARGUMENT, "no placement is named " + placementId);
  }
  SimulatedAdNetwork::RequestFill(
      AdFormat::kSecond, placementId,
      [placementId, listener,
       alive = listener ? listener->listenerLifetime.token() : std::weak_ptr<int>()](
          bool filled, const std::string& message) {
        // Recorded before the listener is looked at, so a fill counts even when nobody is left to
        // hear of it, and IsLoaded is already true inside OnAdsAdLoaded.
        if (filled) State().loaded.insert(placementId);
        if (!listener || alive.expired()) return;
        if (filled) {
          listener->OnAdsAdLoaded(placementId);
        } else {
          listener->OnAdsFailedToLoad(placementId, LoadError::NO_FILL, message);
        }
      });
}

bool VideoNetwork::IsLoaded(const std::string& placementId) {
  return State().loaded.contains(placementId);
}

void VideoNetwork::Show(const std::string& placementId, ShowListener* listener) {
  const auto fail = [&](ShowError error, std::string message) {
    Answer(listener, [placementId, error, message](ShowListener& l) {
      l.OnAdsShowFailure(placementId, error, message);
    });
  };
  NetworkState& state = State();
  if (!state.initialized) return fail(ShowError::NOT_INITIALIZED, "not initialised");
  if (!state.loaded.contains(placementId)) {
    return fail(ShowError::NOT_READY, "placement " + placementId + " is not ready");
  }
  const bool rewarded = state.placements[placementId];
  const auto alive = listener ? listener->listenerLifetime.token() : std::weak_ptr<int>();
  // The screen calls this back with whether the ad was watched, which becomes COMPLETED or
  // SKIPPED.
  const bool begun = FullScreenAdScreen::Begin(
      {AdFormat::kSecond, placementId, rewarded, [placementId, listener, alive](bool watched) {
         if (listener && !alive.expired()) {
           listener->OnAdsShowComplete(placementId, watched ? ShowCompletionState::COMPLETED
                                                            : ShowCompletionState::SKIPPED);
         }
       }});
  if (!begun) return fail(ShowError::ALREADY_SHOWING, "another full-screen ad is on screen");
  // Erased only once the screen has accepted the ad, so a show refused as ALREADY_SHOWING keeps
  // its fill for another try. After this, the placement needs a new Load.
  state.loaded.erase(placementId);
  Answer(listener, [placementId](ShowListener& l) { l.OnAdsShowStart(placementId); });
}

// Drops the declarations and the initialisation too, so both must be repeated before the next
// Load.
void VideoNetwork::Reset() {
  State() = NetworkState{};
}

}  // namespace ringroad
