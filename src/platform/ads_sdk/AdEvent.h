#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace ringroad {

// An SDK event that handlers subscribe to with +=, raised on the main loop.
template <class... A>
class AdEvent {
 public:
  void operator+=(std::function<void(A...)> handler) { handlers_.push_back(std::move(handler)); }
  void Raise(A... args) const {
    const auto handlers = handlers_;  // a handler may subscribe more while it runs
    for (const auto& handler : handlers) handler(args...);
  }

 private:
  std::vector<std::function<void(A...)>> handlers_;
};

// Lets an answer that arrives after its ad object was destroyed find that out.
class AdLifetime {
 public:
  std::weak_ptr<int> token() const { return token_; }

 private:
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace ringroad
