/*
 * Keeps simulated banners on the ads' canvas and routes taps to them. LoadAd asks the network for
 * a fill, and its answer builds the view and raises the loaded event, or raises the failure. Show
 * and Hide may come before that answer, because the wish is kept in shown_ and applied when the
 * view is built. Each banner is in a shared list from construction to destruction, which is where
 * TapAt looks for the one that was hit.
 */
#include "platform/ads_sdk/BannerView.h"

#include <algorithm>
#include <vector>

#include "platform/ads_sdk/AdCanvas.h"
#include "platform/ads_sdk/SimulatedAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ringroad {
namespace {

std::vector<BannerView*>& LiveViews() {
  static std::vector<BannerView*> views;
  return views;
}

// Where on the screen each position anchors the view; the view's own corner goes there.
glm::vec2 AnchorOf(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return {0.5f, 1.0f};
    case AdPosition::Bottom:
      return {0.5f, 0.0f};
    case AdPosition::TopLeft:
      return {0.0f, 1.0f};
    case AdPosition::TopRight:
      return {1.0f, 1.0f};
    case AdPosition::BottomLeft:
      return {0.0f, 0.0f};
    case AdPosition::BottomRight:
      return {1.0f, 0.0f};
    case AdPosition::Center:
      return {0.5f, 0.5f};
  }
  return {0.5f, 1.0f};
}

// The comparison covers the name as well as the width and height, so a 300 by 250 size under
// another name counts as a plain banner.
AdFormat FormatOf(const AdSize& size) {
  return size == AdSize::MediumRectangle() ? AdFormat::kRect : AdFormat::kBanner;
}

}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(std::move(size)), position_(position) {
  LiveViews().push_back(this);
}

// The list holds raw pointers, so the banner has to leave it before its memory goes.
BannerView::~BannerView() {
  Destroy();
  std::erase(LiveViews(), this);
}

void BannerView::LoadAd(const AdRequest&) {
  if (destroyed_) return;
  SimulatedAdNetwork::RequestFill(
      FormatOf(size_), adUnitId_,
      [this, alive = lifetime_.token()](bool filled, const std::string& message) {
        // The token is tested first: if the banner is gone, even reading destroyed_ would touch
        // freed memory.
        if (alive.expired() || destroyed_) return;
        loaded_ = filled;
        if (!filled) {
          OnBannerAdLoadFailed.Raise(AdError{message});
          return;
        }
        BuildView();
        OnBannerAdLoaded.Raise();
      });
}

void BannerView::BuildView() {
  // A repeated load keeps the existing view. Without an engine no view is made, yet LoadAd still
  // raises its loaded event.
  if (view_ || !Engine::Exists()) return;
  const glm::vec2 anchor = AnchorOf(position_);
  // A width of 0 anchors the view from 0 to 1 across its parent, so it follows the canvas width.
  const bool fullWidth = size_.width == 0;
  GameObject* view =
      AdCanvas::Place("SimulatedBanner", {fullWidth ? 0.0f : anchor.x, anchor.y},
                      {fullWidth ? 1.0f : anchor.x, anchor.y}, {0.0f, 0.0f}, nullptr,
                      {static_cast<float>(size_.width), static_cast<float>(size_.height)});
  view->AddComponent<Image>()->color = {0.93f, 0.93f, 0.88f, 0.96f};
  // A height of 250 puts the unit id on a second line; 50 or 90 leaves room for one line only.
  const bool tall = size_.height >= 200;
  AdCanvas::AddText(view, "Label",
                    "Simulated " + size_.name + " ad" + (tall ? "\n" : " - ") + adUnitId_, 12,
                    {0.5f, 0.5f},
                    {fullWidth ? 1000.0f : static_cast<float>(size_.width) - 8,
                     static_cast<float>(size_.height) - 4},
                    {0.15f, 0.15f, 0.2f, 1});
  view->SetActive(shown_);
  view_ = view;
}

void BannerView::Show() {
  if (destroyed_) return;
  shown_ = true;
  SetActive(view_, true);
}

void BannerView::Hide() {
  shown_ = false;
  SetActive(view_, false);
}

// May be called repeatedly, and the destructor relies on that. The flag also makes a load answer
// that arrives later do nothing.
void BannerView::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  loaded_ = false;
  if (GameObject* view = view_.Get()) Object::Destroy(view);
  view_ = {};
}

// Tells what was asked for, not whether an ad has loaded or a view exists.
bool BannerView::visible() const {
  return shown_ && !destroyed_;
}

// A height of 50 at a scale factor of 2 gives 100 pixels.
float BannerView::GetHeightInPixels() const {
  return static_cast<float>(size_.height) * CanvasScaler::scaleFactor();
}

float BannerView::GetWidthInPixels() const {
  if (size_.width == 0) return CanvasScaler::screenSize().x;
  return static_cast<float>(size_.width) * CanvasScaler::scaleFactor();
}

void BannerView::TapAt(glm::vec2 windowPoint) {
  const glm::vec2 point = CanvasScaler::ScreenToCanvas(windowPoint);
  // The earliest created banner under the point takes the tap, and the search ends there.
  for (BannerView* banner : LiveViews()) {
    const GameObject* view = banner->view_.Get();
    if (!view || !view->activeInHierarchy() || !RectTransform::RectOf(*view).Contains(point)) {
      continue;
    }
    // The landing page opens and, in the simulation, closes again at the next delivery.
    banner->OnAdFullScreenContentOpened.Raise();
    // The banner may be destroyed before this runs, so the token is checked before the pointer is
    // used.
    SimulatedAdNetwork::Post([banner, alive = banner->lifetime_.token()] {
      if (!alive.expired()) banner->OnAdFullScreenContentClosed.Raise();
    });
    return;
  }
}

}  // namespace ringroad
