#include "platform/purchases/SimulatedStore.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ringroad {
namespace {

struct Pending {
  std::string product;
  std::function<void()> completed;
  Ref<GameObject> dialog;
};

Pending& Current() {
  static Pending pending;
  return pending;
}

GameObject* Place(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                  glm::vec2 size) {
  GameObject* object = GameObject::Create(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return object;
}

Text* Label(GameObject* parent, const std::string& text, int fontSize, glm::vec2 position,
            glm::vec2 size, glm::vec4 color = glm::vec4(1.0f)) {
  auto* label = Place("Label", parent, {0.5f, 0.5f}, position, size)->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  return label;
}

void AddButton(GameObject* box, const std::string& name, glm::vec2 position, glm::vec4 color,
               void (*answer)()) {
  GameObject* object = Place(name, box, {0.5f, 0.5f}, position, {200, 60});
  object->AddComponent<Image>()->color = color;
  object->AddComponent<Button>()->onClick.AddListener(answer);
  Label(object, name, 24, {0, 0}, {200, 60});
}

void Build(const std::string& product, const std::string& price) {
  GameObject* root = GameObject::Create("PurchaseCanvas");
  DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = SimulatedStore::kSortingOrder;
  GameObject* shade = Place("Shade", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* stretch = shade->GetComponent<RectTransform>();
  stretch->anchorMin = {0, 0};
  stretch->anchorMax = {1, 1};
  shade->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  GameObject* box = Place("Box", shade, {0.5f, 0.5f}, {0, 0}, {640, 320});
  box->AddComponent<Image>()->color = {0.12f, 0.14f, 0.22f, 0.98f};
  Label(box, "Buy " + product + "?", 32, {0, 95}, {600, 50});
  Label(box, price + " - a simulated purchase: no money is taken", 20, {0, 40}, {600, 40},
        {0.75f, 0.8f, 0.9f, 1});
  AddButton(box, "Buy", {-120, -70}, {0.25f, 0.75f, 0.35f, 1}, &SimulatedStore::Confirm);
  AddButton(box, "Cancel", {120, -70}, {0.55f, 0.2f, 0.2f, 1}, &SimulatedStore::Cancel);
  Current().dialog = root;
}

void Close() {
  Pending& pending = Current();
  if (GameObject* dialog = pending.dialog.Get()) Object::Destroy(dialog);
  pending = Pending{};
}

}  // namespace

bool SimulatedStore::Purchase(std::string product, std::string price,
                              std::function<void()> completed) {
  Pending& pending = Current();
  if (!pending.product.empty()) return false;
  pending.product = std::move(product);
  pending.completed = std::move(completed);
  if (Engine::Exists()) Build(pending.product, price);
  return true;
}

bool SimulatedStore::confirming() {
  return !Current().product.empty();
}

const std::string& SimulatedStore::pendingProduct() {
  return Current().product;
}

void SimulatedStore::Confirm() {
  if (!confirming()) return;
  auto completed = std::move(Current().completed);
  Log::Info("Purchase completed: " + Current().product);
  Close();
  if (completed) completed();
}

void SimulatedStore::Cancel() {
  if (!confirming()) return;
  Log::Info("Purchase cancelled: " + Current().product);
  Close();
}

void SimulatedStore::Register() {
  ClassRegistry::Instance().RegisterStatic("Purchases", [](ClassBuilder<void>& reg) {
    reg.StaticProperty<bool>("confirming", &SimulatedStore::confirming, {});
    reg.StaticProperty<std::string>("pendingProduct", [] { return pendingProduct(); }, {});
    reg.StaticMethod("Confirm", &SimulatedStore::Confirm);
    reg.StaticMethod("Cancel", &SimulatedStore::Cancel);
  });
}

}  // namespace ringroad
