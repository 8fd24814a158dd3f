#pragma once
// Collects the answers of IPC requests so a test can wait for them and check
// that every request was answered exactly once.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "ipc_router.hpp"

namespace corvanta::testing {

// Reply functions share the recorder's state, so a late or extra answer
// never touches freed memory.
class ReplyRecorder {
 public:
  // A reply function for request number `id` (ids count from 0).
  IpcReply reply_for(std::size_t id) {
    {
      std::lock_guard lock(state_->mutex);
      if (state_->answers.size() <= id) state_->answers.resize(id + 1);
    }
    return [state = state_, id](IpcResponse response) {
      {
        std::lock_guard lock(state->mutex);
        state->answers[id].push_back(std::move(response));
      }
      state->changed.notify_all();
    };
  }

  // Waits until every request so far has at least one answer; false after
  // `seconds` (a guard against hanging, not a timing check).
  bool wait_all(int seconds = 60) {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, std::chrono::seconds(seconds), [this] {
      for (const auto& answers : state_->answers) {
        if (answers.empty()) return false;
      }
      return true;
    });
  }

  [[nodiscard]] std::vector<std::vector<IpcResponse>> answers() const {
    std::lock_guard lock(state_->mutex);
    return state_->answers;
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::vector<IpcResponse>> answers;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Sends one request and waits for its answer.
inline IpcResponse call(IpcRouter& router, const IpcRequest& request) {
  ReplyRecorder recorder;
  router.handle(request, recorder.reply_for(0));
  if (!recorder.wait_all()) return IpcResponse{-1, "no answer"};
  return recorder.answers()[0][0];
}

}  // namespace corvanta::testing
