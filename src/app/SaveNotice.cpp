/*
 * Builds a strip that stays across scene loads and shows or hides it as the store's save problem
 * comes and goes. Create makes the canvas, strip and text and links them to the component; Update
 * then polls the store and touches the UI only when the problem text changes.
 */
#include "app/SaveNotice.h"

#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ringroad {
namespace {

// Above the game's screens and its ads, below the console.
constexpr int kNoticeSortingOrder = 900;

}  // namespace

void SaveNotice::Reflect(ClassBuilder<SaveNotice>& reg) {
  reg.Field("panel", &SaveNotice::panel);
  reg.Field("message", &SaveNotice::message);
}

SaveNotice* SaveNotice::Create() {
  ClassRegistry::Instance().Ensure<SaveNotice>();
  GameObject* canvas = GameObject::Create("SaveNoticeCanvas");
  DontDestroyOnLoad(canvas);
  canvas->AddComponent<Canvas>()->sortingOrder = kNoticeSortingOrder;
  // The component sits on the canvas, not the strip, so hiding the strip does not deactivate the
  // object that must keep polling.
  auto* notice = canvas->AddComponent<SaveNotice>();

  GameObject* strip = GameObject::Create("SaveNoticePanel", canvas);
  auto* stripRect = strip->AddComponent<RectTransform>();
  stripRect->anchorMin = {0.0f, 0.0f};
  stripRect->anchorMax = {1.0f, 0.07f};
  stripRect->sizeDelta = {0.0f, 0.0f};
  strip->AddComponent<Image>()->color = {0.45f, 0.05f, 0.05f, 0.9f};

  GameObject* line = GameObject::Create("SaveNoticeText", strip);
  auto* lineRect = line->AddComponent<RectTransform>();
  lineRect->anchorMin = {0.0f, 0.0f};
  lineRect->anchorMax = {1.0f, 1.0f};
  lineRect->sizeDelta = {-24.0f, 0.0f};
  Text* text = line->AddComponent<Text>();
  text->fontSize = 18;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = {1.0f, 1.0f, 1.0f, 1.0f};

  notice->panel = strip;
  notice->message = text;
  strip->SetActive(false);
  return notice;
}

void SaveNotice::Update() {
  PlayerPrefs::Retry();
  const std::string problem = PlayerPrefs::SaveProblem();
  // The remembered text starts empty, matching the strip's hidden start. A change from one problem
  // to another also gets through and refreshes the message.
  if (problem == shownProblem_) return;
  shownProblem_ = problem;
  if (message) {
    message->text = "Progress cannot be saved (" + problem + "); the game keeps it and tries again";
  }
  SetActive(panel, !problem.empty());
}

}  // namespace ringroad
