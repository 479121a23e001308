#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

class Button;
class Text;

// The review service's rating dialog, drawn over every screen of the game until the player
// submits a rating or declines (Not now, or Escape); its own canvas survives scene loads.
class ReviewDialog : public Component {
  RINGROAD_CLASS(ReviewDialog)

 public:
  static void Reflect(ClassBuilder<ReviewDialog>& reg);

  static constexpr int kSortingOrder = 950;  // above the ads, below the console
  static constexpr int kMostStars = 5;

  // Builds a dialog on a canvas of its own.
  static Ref<ReviewDialog> Open();

  int stars = 0;  // chosen so far; 0 until a star is tapped
  std::vector<Ref<Text>> starTexts;
  Ref<Button> submitButton;

  // Out-of-range choices are clamped, as the dialog's own buttons cannot give them.
  void Update() override;
  void Rate(int chosen);
  void Submit();
  void NotNow();
  bool closed() const { return closed_; }

 private:
  void Close();
  bool closed_ = false;
};

}  // namespace ringroad
