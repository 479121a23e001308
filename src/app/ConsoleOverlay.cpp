/*
 * Draws a text console over the game and keeps the line editor behind it. Typed text and keys
 * change input_, Return runs it through the Console, and Print gathers the output in lines_.
 * Refresh copies both into the text widgets, so a change to either shows only after it has run.
 * Closing hides the panel and keeps input, output and history.
 */
#include "app/ConsoleOverlay.h"

#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ringroad {
namespace {

constexpr std::size_t kShownLines = 14;
// Above every screen of the game, ads and dialogs included.
constexpr int kConsoleSortingOrder = 1000;

// The rectangle follows its anchors but is 24 units narrower, which leaves a side margin. The
// panel sets this back to zero to fill its width.
RectTransform* Stretch(GameObject* object, glm::vec2 anchorMin, glm::vec2 anchorMax) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->sizeDelta = {-24.0f, 0.0f};
  return rect;
}

}  // namespace

ConsoleOverlay::ConsoleOverlay() {
  GameObject* canvas = GameObject::Create("ConsoleCanvas");
  DontDestroyOnLoad(canvas);
  canvas->AddComponent<Canvas>()->sortingOrder = kConsoleSortingOrder;
  GameObject* panel = GameObject::Create("ConsolePanel", canvas);
  Stretch(panel, {0.0f, 0.55f}, {1.0f, 1.0f})->sizeDelta = {0.0f, 0.0f};
  auto* background = panel->AddComponent<Image>();
  background->color = {0.02f, 0.03f, 0.05f, 0.88f};

  GameObject* output = GameObject::Create("ConsoleOutput", panel);
  Stretch(output, {0.0f, 0.14f}, {1.0f, 1.0f});
  output_ = output->AddComponent<Text>();
  output_->fontSize = 15;
  output_->alignment = TextAnchor::LowerLeft;
  output_->color = {0.8f, 0.9f, 0.8f, 1.0f};

  GameObject* prompt = GameObject::Create("ConsolePrompt", panel);
  Stretch(prompt, {0.0f, 0.0f}, {1.0f, 0.14f});
  prompt_ = prompt->AddComponent<Text>();
  prompt_->fontSize = 16;
  prompt_->alignment = TextAnchor::MiddleLeft;

  panel_ = panel;
  panel->SetActive(false);
  Refresh();
}

bool ConsoleOverlay::visible() const {
  return panel_ && panel_->activeSelf();
}

void ConsoleOverlay::Toggle() {
  if (panel_) panel_->SetActive(!panel_->activeSelf());
}

void ConsoleOverlay::OnText(std::string_view typed) {
  for (char c : typed) {
    if (c != '`') input_ += c;  // the key that opens the console types nothing
  }
  // A line holds what the console takes, ending on a whole character.
  if (input_.size() > Console::kMaxLineBytes) {
    // Keeps one byte too many and then erases a whole character. If a two-byte character fills
    // bytes 4096 and 4097, both go and 4095 remain.
    input_.resize(Console::kMaxLineBytes + 1);
    EraseLastCharacter();
  }
  Refresh();
}

void ConsoleOverlay::EraseLastCharacter() {
  while (!input_.empty()) {
    // UTF-8 continuation bytes have the top bits 10, so erasing goes on until a lead byte is gone:
    // for C3 A9, A9 goes first, then C3 ends the loop.
    const bool continuation = (static_cast<unsigned char>(input_.back()) & 0xC0) == 0x80;
    input_.pop_back();
    if (!continuation) break;
  }
}

void ConsoleOverlay::OnKey(KeyCode key, Console& console) {
  switch (key) {
    case KeyCode::Return: {
      if (input_.empty()) break;
      Print("> " + input_);
      // Counts every line ever printed, because lines_ stops growing once it is full and could not
      // show that the command printed something.
      const std::size_t echoed = printed_;
      const CommandResult result = console.Execute(input_);
      if (!result.message.empty()) Print(result.message);
      // A command that said nothing is acknowledged, so the player knows it ran.
      if (printed_ == echoed) Print("ok");
      history_.push_back(std::move(input_));
      // One past the newest entry, so the next Up recalls the line just run.
      historyIndex_ = history_.size();
      input_.clear();
      break;
    }
    case KeyCode::Backspace:
      EraseLastCharacter();
      break;
    case KeyCode::UpArrow:
      if (historyIndex_ > 0) input_ = history_[--historyIndex_];
      break;
    case KeyCode::DownArrow:
      if (historyIndex_ < history_.size()) ++historyIndex_;
      // Stepping past the newest entry gives an empty line.
      input_ = historyIndex_ < history_.size() ? history_[historyIndex_] : std::string();
      break;
    case KeyCode::Escape:
      Toggle();
      break;
    default:
      break;
  }
  Refresh();
}

void ConsoleOverlay::Print(std::string_view line) {
  ++printed_;
  lines_.emplace_back(line);
  while (lines_.size() > kShownLines) lines_.pop_front();
  Refresh();
}

void ConsoleOverlay::Refresh() {
  // Does nothing while either text widget is missing.
  if (!output_ || !prompt_) return;
  std::string shown;
  for (const std::string& line : lines_) shown += line + "\n";
  output_->text = shown;
  prompt_->text = "> " + input_ + "_";
}

}  // namespace ringroad
