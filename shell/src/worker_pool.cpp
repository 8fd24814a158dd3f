#include "worker_pool.hpp"

#include <exception>
#include <iostream>
#include <system_error>

namespace corvanta {

WorkerPool::WorkerPool(std::size_t max_threads) : max_threads_(max_threads == 0 ? 1 : max_threads) {}

WorkerPool::~WorkerPool() { shutdown(); }

void WorkerPool::shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Threads are only started under the lock and never once stopping_ is
  // set, so the list is final here.
  for (auto& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

void WorkerPool::post(std::function<void()> task) {
  std::unique_lock lock(mutex_);
  if (stopping_) {
    lock.unlock();
    return;  // `task` goes here, unrun
  }
  queue_.push_back(std::move(task));
  // Every queued task beyond the idle threads gets a thread of its own, up
  // to the cap, so a task stuck on a slow server never holds up another.
  if (idle_ < queue_.size() && threads_.size() < max_threads_ && !stopping_) {
    try {
      threads_.emplace_back([this] { run_worker(); });
    } catch (const std::system_error& error) {
      std::cerr << "Worker pool: could not start a thread (" << error.what() << ")\n";
      if (threads_.empty()) {
        // Nothing would ever run the task; running it here keeps the promise
        // that every posted task runs.
        std::function<void()> inline_task = std::move(queue_.back());
        queue_.pop_back();
        lock.unlock();
        inline_task();
        return;
      }
    }
  }
  lock.unlock();
  wake_.notify_one();
}

void WorkerPool::run_worker() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    --idle_;
    if (queue_.empty()) return;  // stopping, and nothing left to finish
    std::function<void()> task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    try {
      task();
    } catch (const std::exception& error) {
      std::cerr << "Worker pool: a task failed: " << error.what() << "\n";
    } catch (...) {
      std::cerr << "Worker pool: a task failed\n";
    }
    lock.lock();
  }
}

}  // namespace corvanta
