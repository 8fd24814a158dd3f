#include "call_cancellation.hpp"

#include <algorithm>

namespace corvanta {

void CallCancellations::drop_finished() {
  std::erase_if(calls_, [](const auto& call) { return call.second.expired(); });
}

CallCancellations::Flag CallCancellations::enlist(std::string id) {
  auto flag = std::make_shared<std::atomic<bool>>(false);
  const std::lock_guard lock(mutex_);
  drop_finished();
  calls_.emplace_back(std::move(id), flag);
  return flag;
}

bool CallCancellations::cancel(std::string_view id) {
  if (id.empty()) return false;
  const std::lock_guard lock(mutex_);
  bool found = false;
  for (auto& [name, weak] : calls_) {
    if (name != id) continue;
    if (const Flag flag = weak.lock()) {
      flag->store(true);
      found = true;
    }
  }
  drop_finished();
  return found;
}

void CallCancellations::cancel_all() {
  const std::lock_guard lock(mutex_);
  for (auto& [name, weak] : calls_) {
    if (const Flag flag = weak.lock()) flag->store(true);
  }
  drop_finished();
}

}  // namespace corvanta
