/*
 * Follows a review request from the component's start to the dialog's end, with the network,
 * without it, and a second time in the same run. Tests call Load first, because Reveal and Dialogs
 * use its engine. They then wait out the request time before they look for a dialog.
 */
#include "services/rmanger.h"

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/review/ReviewDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ServicesFixture.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

class ReviewPrompt : public ServicesFixture {
 protected:
  // An object carrying the review request, as the level's rate button reveals it.
  rmanger& Reveal(const char* name) {
    GameObject* object = GameObject::Create(name);
    auto* prompt = object->AddComponent<rmanger>();
    // One frame lets the component start, which is when it makes its request.
    engine->Frame(kFrame);
    return *prompt;
  }

  int Dialogs() const {
    return engine->CountComponentsOfClass(ClassRegistry::Instance().Ensure<ReviewDialog>());
  }
};

TEST_F(ReviewPrompt, ARequestWithTheNetworkShowsTheDialogUntilItIsAnswered) {
  Load({});
  rmanger& prompt = Reveal("Rateing");
  RunSeconds(ReviewManager::kRequestSeconds + kFrame);
  ASSERT_EQ(Dialogs(), 1);
  // The component holds the review info while the dialog is open and drops it once the flow ends.
  EXPECT_TRUE(prompt._playReviewInfo.has_value());
  // Pressed as a player would: Submit waits for a star.
  auto* dialog = FindObjectOfType<ReviewDialog>();
  dialog->submitButton->Click();
  RunSeconds(kFrame * 2);
  EXPECT_EQ(Dialogs(), 1);
  // Index 3 is the fourth star; the button sits on the parent of the star's text.
  Transform* fourthStar = dialog->starTexts[3]->transform().parent();
  fourthStar->gameObject().GetComponent<Button>()->Click();
  EXPECT_EQ(dialog->stars, 4);
  dialog->submitButton->Click();
  RunSeconds(kFrame * 2);
  EXPECT_EQ(Dialogs(), 0);
  EXPECT_FALSE(prompt._playReviewInfo.has_value());
}

TEST_F(ReviewPrompt, AFailedRequestEndsSilentlyAndIsNotRepeated) {
  // Must come before Reveal, since the request is made at the component's start.
  Device::OverrideReachable(false);
  Load({});
  rmanger& prompt = Reveal("Rateing");
  // Drops what loading and revealing logged, so the check below covers the failed request alone.
  Log::Clear();
  RunSeconds(ReviewManager::kRequestSeconds + 1);
  EXPECT_EQ(Dialogs(), 0);
  EXPECT_FALSE(prompt._playReviewInfo.has_value());
  EXPECT_TRUE(Log::Lines().empty());
  // With the network back, a repeated request would succeed and show a dialog.
  Device::OverrideReachable(true);
  prompt.gameObject().SetActive(false);
  engine->Frame(kFrame);
  prompt.gameObject().SetActive(true);
  RunSeconds(ReviewManager::kRequestSeconds + 1);
  EXPECT_EQ(Dialogs(), 0) << "the request runs only when the component first starts";
}

TEST_F(ReviewPrompt, OnePromptARun) {
  Load({});
  InputSystem input;
  engine->AddSystem(&input);
  Reveal("Rateing");
  RunSeconds(ReviewManager::kRequestSeconds + kFrame);
  ASSERT_EQ(Dialogs(), 1);
  Input::QueueKey(KeyCode::Escape, true);  // declines, as Not now does
  RunSeconds(kFrame * 2);
  EXPECT_EQ(Dialogs(), 0);
  rmanger& second = Reveal("Rateing again");
  RunSeconds(ReviewManager::kRequestSeconds + 1);
  EXPECT_EQ(Dialogs(), 0);
  EXPECT_FALSE(second._playReviewInfo.has_value()) << "the flow completed unseen";
  EXPECT_EQ(ReviewManager::promptsShown(), 1);
  // The engine is a fixture member and outlives this local system, so it has to let go of it here.
  engine->RemoveSystem(&input);
  // The key was queued as pressed and not released; the reset keeps it from reaching the next
  // test.
  Input::Reset();
}

}  // namespace
}  // namespace ringroad
