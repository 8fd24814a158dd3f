#pragma once
// The calls now running on behalf of the page, each with a flag that tells
// its transfer to end. The page names a streamed call (`callId`) so that its
// Stop reaches the call even before the server's head, when the shell has
// not answered yet and WebKit gives no sign that the page let go; every call
// ends when the page leaves (a reload, another document, the web process gone).
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvanta {

class CallCancellations {
 public:
  using Flag = std::shared_ptr<std::atomic<bool>>;

  // A flag for a call that starts now, named `id` when not empty. The call
  // keeps the flag while it runs; the list keeps no call alive.
  Flag enlist(std::string id);
  // Sets the flag of every running call named `id`; false when none runs.
  bool cancel(std::string_view id);
  // Sets every running call's flag: the page that asked has gone.
  void cancel_all();

 private:
  void drop_finished();  // under the lock

  std::mutex mutex_;
  std::vector<std::pair<std::string, std::weak_ptr<std::atomic<bool>>>> calls_;
};

}  // namespace corvanta
