#pragma once

#include <functional>
#include <string>

namespace ringroad {

// The app store's purchase flow, simulated: a confirmation over the game names the product and
// its price and says that no money changes hands; confirming completes the purchase. One
// confirmation is open at a time.
class SimulatedStore {
 public:
  static constexpr int kSortingOrder = 950;  // above the ads, below the console

  // False, changing nothing, while another purchase waits for its answer.
  static bool Purchase(std::string product, std::string price, std::function<void()> completed);
  static bool confirming();
  static const std::string& pendingProduct();
  static void Confirm();
  static void Cancel();

  // "Purchases" in the class registry, so scripts and the bot can answer the confirmation.
  static void Register();
};

}  // namespace ringroad
