#pragma once
// A small pool of threads for CPU-heavy work (password hashing) that must not run on the network threads:
// a request that needs it waits for a worker without holding up the other connections of its thread.
// The queue is bounded, so a burst turns into quick "busy" answers instead of an ever-growing wait.
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

namespace zelvo::server {

class WorkerPool {
 public:
  // `threads` workers (at least one); at most `queueLimit` jobs wait beyond the ones running.
  WorkerPool(std::size_t threads, std::size_t queueLimit);
  ~WorkerPool();  // jobs still queued are dropped; running ones finish first
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Queues the job; false (and the job is not run) when every worker is busy and the queue is full.
  bool submit(std::function<void()> job);
  std::size_t threads() const { return threads_.size(); }

 private:
  void work();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::size_t queueLimit_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// Runs fn on the pool and resumes the calling coroutine on its own executor with the result; nullopt
// when the pool refused the job (full). An exception thrown by fn is rethrown in the coroutine.
template <class F>
boost::asio::awaitable<std::optional<std::invoke_result_t<F&>>> runOnPool(WorkerPool& pool, F fn) {
  using Result = std::invoke_result_t<F&>;
  struct Outcome {
    std::optional<Result> value;
    std::exception_ptr error;
  };
  // Shared with the worker, so a coroutine torn down while its job is queued leaves nothing dangling.
  auto outcome = std::make_shared<Outcome>();
  auto executor = co_await boost::asio::this_coro::executor;
  const bool accepted = co_await boost::asio::async_initiate<decltype(boost::asio::use_awaitable), void(bool)>(
      [&pool, &fn, outcome, executor](auto handler) {
        auto resume = std::make_shared<decltype(handler)>(std::move(handler));
        const bool queued = pool.submit([fn = std::move(fn), outcome, executor, resume]() mutable {
          try {
            outcome->value.emplace(fn());
          } catch (...) {
            outcome->error = std::current_exception();
          }
          boost::asio::post(executor, [resume] { (*resume)(true); });
        });
        if (!queued) boost::asio::post(executor, [resume] { (*resume)(false); });
      },
      boost::asio::use_awaitable);
  if (!accepted) co_return std::nullopt;
  if (outcome->error) std::rethrow_exception(outcome->error);
  co_return std::move(outcome->value);
}

}  // namespace zelvo::server
