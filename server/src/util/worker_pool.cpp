#include "util/worker_pool.hpp"

#include <boost/asio/post.hpp>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zelvo::server {

WorkerPool::WorkerPool(std::size_t threads, std::size_t queueLimit)
    : guard_(io_.get_executor()), capacity_(std::max<std::size_t>(1, threads) + queueLimit) {
  for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i)
    threads_.emplace_back([this] {
      // When the cores are saturated by hashing, the network threads must still get the CPU at once: a
      // lower priority for the workers keeps unrelated requests fast under a sign-in storm.
      ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 10);
      io_.run();
    });
}

WorkerPool::~WorkerPool() {
  guard_.reset();
  io_.stop();
  for (auto& t : threads_) t.join();
}

bool WorkerPool::tryAdmit() {
  if (admitted_.fetch_add(1) >= capacity_) {
    admitted_.fetch_sub(1);
    return false;
  }
  return true;
}

bool WorkerPool::submit(std::function<void()> job) {
  if (!tryAdmit()) return false;
  boost::asio::post(io_, [this, job = std::move(job)] {
    job();
    release();
  });
  return true;
}

}  // namespace zelvo::server
