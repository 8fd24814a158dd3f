#pragma once
// The runtime that native command bodies run on: an elastic pool of threads.
// A task that blocks for two minutes on a slow server never delays another
// task, because a new thread is started whenever no idle one is waiting.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace corvanta {

class WorkerPool {
 public:
  explicit WorkerPool(std::size_t max_threads = 64);
  ~WorkerPool();  // shutdown()
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  WorkerPool(WorkerPool&&) = delete;
  WorkerPool& operator=(WorkerPool&&) = delete;

  // A task posted after shutdown() began is dropped unrun, on the caller's thread.
  void post(std::function<void()> task);

  // Runs every task already queued, then joins every thread. Whatever the
  // tasks use must stay alive until this returns; callers that own such
  // things call it before they let them go. Idempotent.
  void shutdown();

 private:
  void run_worker();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  std::size_t max_threads_;
  bool stopping_ = false;
};

}  // namespace corvanta
