/*
 * Builds the rating dialog from UI objects and handles its presses. Open puts the dialog component
 * on the canvas root and wires the buttons to it by the same method names that Reflect registers.
 * Rate stores the choice and unlocks Submit, while Submit, NotNow and the Escape key all end in
 * Close. Close marks the dialog closed and destroys the root, under which every part hangs.
 */
#include "platform/review/ReviewDialog.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"

namespace ringroad {
namespace {

constexpr glm::vec4 kStarChosen{1.0f, 0.8f, 0.15f, 1.0f};
constexpr glm::vec4 kStarEmpty{0.55f, 0.58f, 0.65f, 1.0f};

Text* AddLabel(GameObject* parent, std::string text, int fontSize, glm::vec4 color) {
  return AddUiText(PlaceUi("Label", parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}), std::move(text),
                   fontSize, color);
}

// The button comes back without a label or a click call; Open adds both.
Button* AddButton(GameObject* parent, std::string name, glm::vec2 position, glm::vec2 size,
                  glm::vec4 color) {
  GameObject* object = PlaceUi(std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  object->AddComponent<Image>()->color = color;
  return object->AddComponent<Button>();
}

}  // namespace

void ReviewDialog::Reflect(ClassBuilder<ReviewDialog>& reg) {
  reg.Field("stars", &ReviewDialog::stars);
  reg.Field("starTexts", &ReviewDialog::starTexts);
  reg.Field("submitButton", &ReviewDialog::submitButton);
  reg.Method("Rate", &ReviewDialog::Rate);
  reg.Method("Submit", &ReviewDialog::Submit);
  reg.Method("NotNow", &ReviewDialog::NotNow);
}

Ref<ReviewDialog> ReviewDialog::Open() {
  GameObject* root = CreateOverlayCanvas("ReviewCanvas", kSortingOrder);
  auto* dialog = root->AddComponent<ReviewDialog>();

  // The shade takes every press, so the game below waits for the answer.
  GameObject* shade = PlaceUi("Shade", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
  shade->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  GameObject* card = PlaceUi("Card", shade, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {560.0f, 300.0f});
  card->AddComponent<Image>()->color = {0.96f, 0.97f, 0.99f, 1.0f};
  AddLabel(PlaceUi("Title", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -45.0f}, {520.0f, 50.0f}),
           "Enjoying the game?", 30, {0.1f, 0.1f, 0.15f, 1.0f});
  AddLabel(PlaceUi("Hint", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -90.0f}, {520.0f, 30.0f}),
           "Tap a star to rate it on the store.", 18, {0.3f, 0.32f, 0.38f, 1.0f});
  for (int star = 1; star <= kMostStars; ++star) {
    // Subtracting 3, the middle of five stars, centres the row: star 1 sits at x = -140, star 3 at
    // 0 and star 5 at 140. A different kMostStars needs a different middle. The button's own image
    // has zero alpha, so only the star character shows.
    Button* button = AddButton(card, "Star " + std::to_string(star), {(star - 3) * 70.0f, 10.0f},
                               {60.0f, 60.0f}, {0, 0, 0, 0});
    // The star's number travels with the call as its argument, so one Rate method serves all the
    // buttons.
    button->onClick.AddCall(Ref<Component>(dialog), "Rate", {Value(star)});
    // Texts are added in star order, so index i holds star i + 1; Rate relies on this when it
    // colours them.
    dialog->starTexts.emplace_back(AddLabel(&button->gameObject(), "\u2605", 44, kStarEmpty));
  }
  Button* later =
      AddButton(card, "NotNow", {-120.0f, -100.0f}, {200.0f, 56.0f}, {0.85f, 0.87f, 0.9f, 1.0f});
  later->onClick.AddCall(Ref<Component>(dialog), "NotNow");
  AddLabel(&later->gameObject(), "Not now", 22, {0.15f, 0.15f, 0.2f, 1.0f});
  Button* submit =
      AddButton(card, "Submit", {120.0f, -100.0f}, {200.0f, 56.0f}, {0.2f, 0.55f, 0.95f, 1.0f});
  submit->onClick.AddCall(Ref<Component>(dialog), "Submit");
  // No star is chosen yet, so Submit stays off until Rate turns it on.
  submit->interactable = false;
  AddLabel(&submit->gameObject(), "Submit", 22, {1.0f, 1.0f, 1.0f, 1.0f});
  dialog->submitButton = submit;
  return dialog;
}

void ReviewDialog::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) NotNow();
}

void ReviewDialog::Rate(int chosen) {
  stars = std::clamp(chosen, 1, kMostStars);
  for (std::size_t i = 0; i < starTexts.size(); ++i) {
    // Index i belongs to star i + 1, so a choice of 3 lights indices 0, 1 and 2 and dims the rest.
    // Every star is recoloured each time, which lets a later, lower choice put stars out again.
    if (starTexts[i]) starTexts[i]->color = static_cast<int>(i) < stars ? kStarChosen : kStarEmpty;
  }
  if (submitButton) submitButton->interactable = true;
}

void ReviewDialog::Submit() {
  // Submit is also registered as a method, so it can be called without the button; the check holds
  // the rule that a rating needs a star.
  if (stars > 0) Close();
}

void ReviewDialog::NotNow() {
  Close();
}

void ReviewDialog::Close() {
  // Several inputs can lead here, and the flag makes sure the root is destroyed only once.
  // ReviewLaunchOperation also reads it to tell that the flow has ended.
  if (closed_) return;
  closed_ = true;
  Destroy(&gameObject());
}

}  // namespace ringroad
