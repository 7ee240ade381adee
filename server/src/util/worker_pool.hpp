#pragma once
// A small pool of threads for CPU-heavy work (password hashing) that must not run on the network threads:
// a request that needs it waits for a worker without holding up the other connections of its thread.
// The number of jobs admitted is bounded, so a burst turns into quick "busy" answers instead of an
// ever-growing wait.
#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <atomic>
#include <functional>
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

  // Admission for jobs run through runOnPool: a place is taken before the job is handed over and given
  // back when it has finished.
  bool tryAdmit();
  void release() { admitted_.fetch_sub(1); }
  boost::asio::io_context::executor_type executor() { return io_.get_executor(); }

 private:
  boost::asio::io_context io_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard_;
  std::size_t capacity_;
  std::atomic<std::size_t> admitted_{0};
  std::vector<std::thread> threads_;
};

// Runs fn on the pool and resumes the calling coroutine on its own executor with the result; nullopt
// when the pool refused the job (full). An exception thrown by fn is rethrown in the coroutine.
// asio's co_spawn carries the result back and resumes the caller on its own executor, so nothing here
// hands values between threads by hand.
template <class F>
boost::asio::awaitable<std::optional<std::invoke_result_t<F&>>> runOnPool(WorkerPool& pool, F fn) {
  using Result = std::invoke_result_t<F&>;
  if (!pool.tryAdmit()) co_return std::nullopt;
  struct Admission {
    WorkerPool& pool;
    ~Admission() { pool.release(); }
  } admission{pool};
  // The job's result travels as an optional so that Result need not be default-constructible.
  auto job = [fn = std::move(fn)]() mutable -> boost::asio::awaitable<std::optional<Result>> {
    co_return std::optional<Result>(fn());
  };
  std::optional<Result> result =
      co_await boost::asio::co_spawn(pool.executor(), std::move(job), boost::asio::use_awaitable);
  co_return result;
}

}  // namespace zelvo::server
