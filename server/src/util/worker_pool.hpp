#pragma once
// A pool of threads for work that must not run on the network threads (password hashing, the database):
// a request that needs it waits for a worker without holding up the other connections of its thread.
// The number of jobs admitted is bounded, so a burst turns into quick "busy" answers instead of an
// ever-growing wait.
#include <boost/asio/awaitable.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <atomic>
#include <exception>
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

// Runs job on the pool and resumes the awaiting coroutine on its own executor with the result; nullopt
// when the pool refused the job (full). An exception thrown by the job is rethrown in the coroutine.
// The hand-off is a plain post to the pool and a plain post back to the caller's executor, and the job
// (with everything it captured) is destroyed on the pool thread before the caller resumes, so the two
// threads never share an object.
// Not a coroutine, and callers pass a named job: GCC 12 destroys a capturing lambda twice when it is
// written inside a co_await expression, and a coroutine's by-value parameters suffer the same.
template <class Job>
boost::asio::awaitable<std::optional<std::invoke_result_t<Job&>>> runOnPool(WorkerPool& pool, Job&& job) {
  using Task = std::decay_t<Job>;
  using Result = std::invoke_result_t<Task&>;
  using Answer = std::optional<Result>;
  auto initiate = [&pool](auto handler, Task task) {
    auto work = boost::asio::make_work_guard(handler);
    if (!pool.tryAdmit()) {
      auto home = work.get_executor();
      boost::asio::post(home, [handler = std::move(handler), work = std::move(work)]() mutable {
        std::move(handler)(std::exception_ptr(), Answer());
      });
      return;
    }
    boost::asio::post(pool.executor(),
                      [&pool, task = std::move(task), handler = std::move(handler), work = std::move(work)]() mutable {
                        std::exception_ptr failure;
                        Answer result;
                        try {
                          Task running = std::move(task);
                          result.emplace(running());
                        } catch (...) { failure = std::current_exception(); }
                        pool.release();
                        auto home = work.get_executor();
                        boost::asio::post(home, [handler = std::move(handler), work = std::move(work), failure,
                                                 result = std::move(result)]() mutable {
                          std::move(handler)(failure, std::move(result));
                        });
                      });
  };
  return boost::asio::async_initiate<const boost::asio::use_awaitable_t<>&, void(std::exception_ptr, Answer)>(
      std::move(initiate), boost::asio::use_awaitable, Task(std::forward<Job>(job)));
}

}  // namespace zelvo::server
