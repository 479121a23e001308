/*
 * Spreads the ad units over lists of handlers and picks which handler's ad to show. Awake starts a
 * timed set-up that gives each handler its unit and enables it, after which the handlers load on
 * their own. Show calls then walk a format's list for a loaded ad and ask handlers without one to
 * load. Nothing is queued: if no ad is loaded, the caller has to ask again later. The removal
 * setting holds back the set-up of banners and interstitials, but not of rewarded videos.
 */
#include "ads/AdsMediatorManagerTq.h"

#include "ads/AdsConfig.h"
#include "ads/AdsRemoval.h"
#include "ads/AppOpenAdManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace ringroad {
namespace {

constexpr float kBetweenFormats = 0.1f;
constexpr float kBetweenHandlers = 0.3f;
constexpr float kAfterLastHandler = 0.1f;

// A handler list shorter than its units is a fault of the scene; the units without a handler
// are left out rather than reached past the list's end.
template <class H>
H* HandlerAt(const std::vector<Ref<H>>& handlers, std::size_t i) {
  return i < handlers.size() ? handlers[i].Get() : nullptr;
}

// One format's set-up: handler i takes unit i and is enabled, one handler every 0.3 s. The
// units bound the loop, not the handlers.
template <class H, class Configure>
Sequence SetUpHandlers(const std::vector<std::string>& units, const std::vector<Ref<H>>& handlers,
                       Configure configure) {
  // The coroutine keeps references to both lists, so they must outlive it; they are members of the
  // mediator. The configure callable is held by value, so a temporary lambda may be passed.
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (H* handler = HandlerAt(handlers, i)) {
      // The unit goes in before the handler is enabled, because the handler's Start uses it for
      // the first load.
      configure(*handler, units[i]);
      handler->SetEnabled(true);
    }
    // The wait also runs for a unit without a handler, so the timing depends on the units alone.
    // Three units are handled at 0, 0.3 and 0.6 s, and the sequence ends at 1.0 s.
    co_await Seconds(kBetweenHandlers);
  }
  co_await Seconds(kAfterLastHandler);
}

// Hides every banner of a list, then shows the first loaded one and asks the others to load.
bool ShowFirstLoaded(const std::vector<Ref<AdMob_BannerHandler>>& handlers,
                     Ref<AdMob_BannerHandler>& current) {
  // Hiding is left to the callers, which do it before this runs. With handlers not loaded, loaded,
  // not loaded, the first is asked to load, the second is shown and becomes current, the third is
  // asked to load, and the result is true.
  bool searching = true;
  for (const Ref<AdMob_BannerHandler>& ref : handlers) {
    AdMob_BannerHandler* handler = ref.Get();
    if (!handler) continue;
    if (!searching) {
      if (!handler->isLoaded) handler->RequestBanner();
      continue;
    }
    if (handler->isLoaded) {
      // Set only when a banner is shown. If none is loaded, current still names the one shown
      // last, so the showing flag has to be read with it.
      current = ref;
      handler->bannerShow();
      searching = false;
    } else if (!handler->notLoadDuetoEcpm) {
      // notLoadDuetoEcpm holds back the request only while no loaded banner has been found; the
      // branch for later handlers does not look at it.
      handler->RequestBanner();
    }
  }
  return !searching;
}

void HideAll(const std::vector<Ref<AdMob_BannerHandler>>& handlers) {
  for (const Ref<AdMob_BannerHandler>& handler : handlers) {
    if (handler) handler->bannerHide();
  }
}

}  // namespace

Ref<AdsMediatorManagerTq> AdsMediatorManagerTq::instance;

// The lists are copies, so a later AdsConfig::Set does not reach this mediator. Rectangles and
// normal banners start from the same units but keep separate lists.
AdsMediatorManagerTq::AdsMediatorManagerTq()
    : bannerAdUnitIds(AdsConfig::Current().bannerUnits),
      RectbannerAdUnitIds(AdsConfig::Current().bannerUnits),
      interstitalAdUnitIds(AdsConfig::Current().interstitialUnits),
      rewardAdUnitIds(AdsConfig::Current().rewardedUnits) {}

void AdsMediatorManagerTq::Reflect(ClassBuilder<AdsMediatorManagerTq>& reg) {
  using M = AdsMediatorManagerTq;
  reg.StaticField("instance", &M::instance);
  reg.Field("m_bannerSize", &M::m_bannerSize);
  reg.Field("m_bannerPosition", &M::m_bannerPosition);
  reg.Field("bannerAdUnitIds", &M::bannerAdUnitIds);
  reg.Field("RectbannerAdUnitIds", &M::RectbannerAdUnitIds);
  reg.Field("interstitalAdUnitIds", &M::interstitalAdUnitIds);
  reg.Field("rewardAdUnitIds", &M::rewardAdUnitIds);
  reg.Field("bannerHandlers", &M::bannerHandlers);
  reg.Field("RectbannerHandlers", &M::RectbannerHandlers);
  reg.Field("interHandlers", &M::interHandlers);
  reg.Field("rewardedHandlers", &M::rewardedHandlers);
  reg.Field("currentBannerHandler", &M::currentBannerHandler);
  reg.Field("currentRectBannerHandler", &M::currentRectBannerHandler);
  reg.Field("isSmartBannerShowing", &M::isSmartBannerShowing);
  reg.Field("isRectBannerShowing", &M::isRectBannerShowing);
  reg.Method("showBanner", &M::showBanner);
  reg.Method("hideBanner", &M::hideBanner);
  reg.Method("ShowRectBanner", &M::ShowRectBanner);
  reg.Method("HideRectBanner", &M::HideRectBanner);
  reg.Method("showInterstitial", &M::showInterstitial);
  reg.Method("playRewardedVideo", &M::playRewardedVideo);
}

void AdsMediatorManagerTq::Awake() {
  // The first mediator keeps the role for as long as it is alive; a later one does not replace it.
  if (!instance.alive()) instance = this;
  DontDestroyOnLoad(&gameObject());
  StartSequence(initializeAds());
}

Sequence AdsMediatorManagerTq::initializeAds() {
  // Each format runs in its own sequence, so the set-ups overlap: rectangles start at about 0 s,
  // banners at 0.1, interstitials at 0.2 and rewarded videos at 0.3. With ads removed, only
  // rewarded videos start, at about 0.2 s.
  if (checkIfAdsNotRemoved()) {
    StartSequence(initialize_RectbannerAds());
    co_await Seconds(kBetweenFormats);
    StartSequence(initialize_bannerAds());
  }
  co_await Seconds(kBetweenFormats);
  // The setting is read again because time has passed since the first check.
  if (checkIfAdsNotRemoved()) StartSequence(initialize_interstitialAds());
  co_await Seconds(kBetweenFormats);
  StartSequence(initialize_rewardAds());
  co_await Seconds(kBetweenFormats);
}

Sequence AdsMediatorManagerTq::initialize_RectbannerAds() {
  return SetUpHandlers(RectbannerAdUnitIds, RectbannerHandlers,
                       [](AdMob_BannerHandler& handler, const std::string& unit) {
                         handler.m_bannerSize = BannerSize::MediumRectangle;
                         handler.m_bannerPosition = BannerPosition::BottomLeft;
                         handler.bannerID = unit;
                       });
}

Sequence AdsMediatorManagerTq::initialize_bannerAds() {
  return SetUpHandlers(bannerAdUnitIds, bannerHandlers,
                       [this](AdMob_BannerHandler& handler, const std::string& unit) {
                         // Read from the mediator as each handler's turn comes, so a change made
                         // during the set-up reaches the handlers still waiting.
                         handler.m_bannerSize = m_bannerSize;
                         handler.m_bannerPosition = m_bannerPosition;
                         handler.bannerID = unit;
                       });
}

Sequence AdsMediatorManagerTq::initialize_interstitialAds() {
  return SetUpHandlers(interstitalAdUnitIds, interHandlers,
                       [](AdMob_InterstitialHandler& handler, const std::string& unit) {
                         handler.interstitialID = unit;
                       });
}

Sequence AdsMediatorManagerTq::initialize_rewardAds() {
  return SetUpHandlers(rewardAdUnitIds, rewardedHandlers,
                       [](AdMob_RewardedVideoHandler& handler, const std::string& unit) {
                         // Shortens the handler's default wait of 0.025 s, and works because it is
                         // set before the handler is enabled.
                         handler.waitTime = 0.01f;
                         handler.rewardAdUnitId = unit;
                       });
}

void AdsMediatorManagerTq::showBanner() {
  // Hiding first leaves at most one banner of this list visible and clears the flag, which stays
  // false when no banner is loaded.
  hideBanner();
  if (ShowFirstLoaded(bannerHandlers, currentBannerHandler)) isSmartBannerShowing = true;
}

void AdsMediatorManagerTq::hideBanner() {
  HideAll(bannerHandlers);
  isSmartBannerShowing = false;
}

void AdsMediatorManagerTq::ShowRectBanner() {
  HideRectBanner();
  if (ShowFirstLoaded(RectbannerHandlers, currentRectBannerHandler)) isRectBannerShowing = true;
}

void AdsMediatorManagerTq::HideRectBanner() {
  HideAll(RectbannerHandlers);
  isRectBannerShowing = false;
}

bool AdsMediatorManagerTq::showInterstitial() {
  bool shown = false;
  // Walks the whole list even after a show. With ready, not ready, ready, the first is shown, the
  // second is asked to load, and the third is kept for a later call.
  for (const Ref<AdMob_InterstitialHandler>& ref : interHandlers) {
    AdMob_InterstitialHandler* handler = ref.Get();
    if (!handler) continue;
    if (handler->IsInterstitialReady()) {
      if (!shown) {
        // Set before the show, so that code reacting to the ad opening already sees it.
        AppOpenAdManager::isInterstialAdPresent = true;
        handler->ShowInterstitial();
        shown = true;
      }
    } else {
      handler->requestInterstitial();
    }
  }
  return shown;
}

bool AdsMediatorManagerTq::playRewardedVideo() {
  // Stops at the first video shown. Handlers before it were asked to load by their own check, and
  // those after it are not touched. The units bound the loop, as in the set-up.
  for (std::size_t i = 0; i < rewardAdUnitIds.size(); ++i) {
    AdMob_RewardedVideoHandler* handler = HandlerAt(rewardedHandlers, i);
    if (handler && handler->ShowRewardedAdmobCheck()) {
      // Set after the show here, since only the returned value tells that there was one.
      AppOpenAdManager::isInterstialAdPresent = true;
      return true;
    }
  }
  return false;
}

bool AdsMediatorManagerTq::checkIfAdsNotRemoved() const {
  return AdsNotRemoved();
}

}  // namespace ringroad
