/*
 * Keeps one simulated purchase waiting for the player's answer. Purchase stores the product and
 * its callback in a single static record and, when an engine exists, builds the dialog over the
 * game. The dialog's buttons and the registered script methods both end in Confirm or Cancel,
 * which log the outcome and reset the record through Close. A non-empty product name is what marks
 * a purchase as open.
 */
#include "platform/purchases/SimulatedStore.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"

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

GameObject* Centred(const std::string& name, GameObject* parent, glm::vec2 position,
                    glm::vec2 size) {
  return PlaceUi(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

Text* Label(GameObject* parent, const std::string& text, int fontSize, glm::vec2 position,
            glm::vec2 size, glm::vec4 color = glm::vec4(1.0f)) {
  return AddUiText(Centred("Label", parent, position, size), text, fontSize, color);
}

void AddButton(GameObject* box, const std::string& name, glm::vec2 position, glm::vec4 color,
               void (*answer)()) {
  GameObject* object = Centred(name, box, position, {200, 60});
  object->AddComponent<Image>()->color = color;
  object->AddComponent<Button>()->onClick.AddListener(answer);
  Label(object, name, 24, {0, 0}, {200, 60});
}

void Build(const std::string& product, const std::string& price) {
  GameObject* root = CreateOverlayCanvas("PurchaseCanvas", SimulatedStore::kSortingOrder);
  GameObject* shade = PlaceUi("Shade", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  shade->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  GameObject* box = Centred("Box", shade, {0, 0}, {640, 320});
  box->AddComponent<Image>()->color = {0.12f, 0.14f, 0.22f, 0.98f};
  Label(box, "Buy " + product + "?", 32, {0, 95}, {600, 50});
  Label(box, price + " - a simulated purchase: no money is taken", 20, {0, 40}, {600, 40},
        {0.75f, 0.8f, 0.9f, 1});
  // Centres 240 apart with buttons 200 wide leave a gap of 40 between them.
  AddButton(box, "Buy", {-120, -70}, {0.25f, 0.75f, 0.35f, 1}, &SimulatedStore::Confirm);
  AddButton(box, "Cancel", {120, -70}, {0.55f, 0.2f, 0.2f, 1}, &SimulatedStore::Cancel);
  Current().dialog = root;
}

void Close() {
  Pending& pending = Current();
  // The reference is unset when the purchase began without an engine, so there may be nothing to
  // destroy.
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
  // Without an engine no dialog appears; the purchase still waits until Confirm or Cancel is
  // called directly.
  if (Engine::Exists()) Build(pending.product, price);
  return true;
}

bool SimulatedStore::confirming() {
  return !Current().product.empty();
}

// Refers to the shared record itself, so the text turns empty once the purchase is answered; copy
// it to keep it.
const std::string& SimulatedStore::pendingProduct() {
  return Current().product;
}

void SimulatedStore::Confirm() {
  if (!confirming()) return;
  // The callback is moved out first because Close wipes the record. It runs last, when nothing is
  // pending any more, so it can itself start another purchase.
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
    // The lambda returns a copy, matching the property's value type, where the method returns a
    // reference.
    reg.StaticProperty<std::string>("pendingProduct", [] { return pendingProduct(); }, {});
    reg.StaticMethod("Confirm", &SimulatedStore::Confirm);
    reg.StaticMethod("Cancel", &SimulatedStore::Cancel);
  });
}

}  // namespace ringroad
