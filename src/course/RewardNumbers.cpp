/*
 * Show projects a world point onto the canvas, finds a free spot and creates a text object there,
 * recording it in numbers_. Update then ages each record, moves and fades its text and destroys it
 * at the end of its life. Records stay in order of creation, so the front one is the oldest. A
 * record whose text is gone is skipped or erased.
 */
#include "course/RewardNumbers.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace ringroad {
namespace {

// Fully there for the first part of its life, then fading out.
constexpr float kSolidShare = 0.4f;
constexpr glm::vec2 kNumberBox{120, 40};
// Closer than this, a new number would sit on one shown just before.
constexpr float kLineSpacing = 26;

}  // namespace

std::optional<glm::vec2> WorldToCanvas(const glm::mat4& viewProjection, const Vector3& world,
                                       glm::vec2 canvasSize) {
  const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
  // A w of zero or less means the point is not in front of a perspective camera, and dividing by
  // it would blow up or mirror the position. The negated test refuses NaN as well.
  if (!(clip.w > 1e-4f)) return std::nullopt;
  const glm::vec2 device = glm::vec2(clip) / clip.w;
  // Device coordinates run from -1 to 1 across the view: on a canvas 1920 wide, a device x of 0.5
  // gives 0.75 * 1920 = 1440. Points beside the view are not refused and land beyond the canvas
  // edges.
  return (device * 0.5f + 0.5f) * canvasSize;
}

void RewardNumbers::Reflect(ClassBuilder<RewardNumbers>& reg) {
  reg.Field("fontSize", &RewardNumbers::fontSize).Range(Text::kMinFontSize, Text::kMaxFontSize);
  reg.Field("color", &RewardNumbers::color);
}

void RewardNumbers::Show(int amount, const Vector3& world) {
  const Camera* camera = Camera::shown();
  if (amount <= 0 || !camera) return;
  const glm::vec2 screen = CanvasScaler::screenSize();
  const glm::mat4 viewProjection =
      camera->projectionMatrix(screen.x / std::max(screen.y, 1.0f)) * camera->viewMatrix();
  const std::optional<glm::vec2> at =
      WorldToCanvas(viewProjection, world, CanvasScaler::canvasSize());
  if (!at) return;
  // Emptied records must go first: they would count towards the limit, and the front one's text is
  // dereferenced below.
  std::erase_if(numbers_, [](const Number& number) { return !number.text; });
  if (numbers_.size() >= kMostShown) {
    Object::Destroy(&numbers_.front().text->gameObject());
    numbers_.erase(numbers_.begin());
  }
  // A number earned right after another stands above it, not over it; start only climbs, so
  // each earlier number moves it once at most.
  glm::vec2 start = *at;
  // A move can bring the start up against a number already passed over, so the passes repeat until
  // one changes nothing. With a number at y 100 in the same column, a start at 110 is only 10 away
  // and moves to 126.
  for (bool moved = true; moved;) {
    moved = false;
    for (const Number& earlier : numbers_) {
      const glm::vec2 shown = earlier.Now();
      if (std::abs(shown.x - start.x) >= kNumberBox.x / 2 ||
          std::abs(shown.y - start.y) >= kLineSpacing)
        continue;
      start.y = shown.y + kLineSpacing;
      moved = true;
    }
  }
  GameObject* object = GameObject::Create("Reward", &gameObject());
  auto* layout = object->AddComponent<RectTransform>();
  layout->anchorMin = layout->anchorMax = glm::vec2(0.0f);
  layout->anchoredPosition = start;
  layout->sizeDelta = kNumberBox;
  auto* text = object->AddComponent<Text>();
  // Appended rather than "+" + ..., which GCC 12 warns of falsely (-Wrestrict).
  text->text = std::string(1, '+').append(std::to_string(amount));
  text->SetFontSize(fontSize);
  text->color = color;
  text->outline = true;
  numbers_.push_back({text, start, 0});
}

std::vector<const Text*> RewardNumbers::shown() const {
  std::vector<const Text*> texts;
  for (const Number& number : numbers_) {
    if (number.text) texts.push_back(number.text.Get());
  }
  return texts;
}

glm::vec2 RewardNumbers::Number::Now() const {
  return start + glm::vec2(0, kRise * std::min(age / kLifetime, 1.0f));
}

void RewardNumbers::Update() {
  for (Number& number : numbers_) {
    Text* text = number.text.Get();
    if (!text) continue;
    number.age += Time::deltaTime;
    const float life = std::min(number.age / kLifetime, 1.0f);
    text->gameObject().GetComponent<RectTransform>()->anchoredPosition = number.Now();
    // Full until life reaches 0.4, then falling evenly: at 0.7 the factor is 0.3 / 0.6 = 0.5. It
    // scales the component's alpha, not the text's current one, or the fade would compound from
    // frame to frame.
    text->color.a = color.a * std::clamp((1 - life) / (1 - kSolidShare), 0.0f, 1.0f);
    if (life >= 1) {
      Object::Destroy(&text->gameObject());
      // Marks the record for the erase after the loop; erasing here would invalidate the
      // iteration.
      number.text = nullptr;
    }
  }
  std::erase_if(numbers_, [](const Number& number) { return !number.text; });
}

}  // namespace ringroad
