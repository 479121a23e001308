#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/ads_sdk/AdEvent.h"
#include "platform/ads_sdk/AdTypes.h"
#include "platform/core/Ref.h"

namespace ringroad {

class GameObject;

// A banner or medium rectangle laid over the game at its position, hidden until shown. The
// simulated one is a labelled panel that says it is simulated.
class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  AdEvent<> OnBannerAdLoaded;
  AdEvent<const AdError&> OnBannerAdLoadFailed;
  AdEvent<> OnAdFullScreenContentOpened;  // the player tapped the banner
  AdEvent<> OnAdFullScreenContentClosed;  // and came back

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  // Takes the view off the screen for good; later calls on this view do nothing.
  void Destroy();

  float GetHeightInPixels() const;
  float GetWidthInPixels() const;

  const std::string& adUnitId() const { return adUnitId_; }
  const AdSize& size() const { return size_; }
  AdPosition position() const { return position_; }
  bool loaded() const { return loaded_; }
  bool visible() const;
  bool destroyed() const { return destroyed_; }

  // A press released at a window point over a visible, loaded view taps it.
  static void TapAt(glm::vec2 windowPoint);

 private:
  void BuildView();

  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
  Ref<GameObject> view_;
  AdLifetime lifetime_;
};

}  // namespace ringroad
