// The hashing pool: bounded, and a coroutine waiting on it leaves its io_context free for other work.
#include <gtest/gtest.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>

#include <future>
#include <stdexcept>

#include "util/worker_pool.hpp"

using zelvo::server::runOnPool;
using zelvo::server::WorkerPool;
namespace asio = boost::asio;

TEST(WorkerPool, RefusesWorkBeyondTheBusyWorkersAndTheQueueLimit) {
  WorkerPool pool(1, 1);
  std::promise<void> started, release;
  auto releasing = release.get_future().share();
  ASSERT_TRUE(pool.submit([&] {
    started.set_value();
    releasing.wait();
  }));
  started.get_future().wait();  // the only worker is now busy

  std::promise<void> queuedRan;
  EXPECT_TRUE(pool.submit([&] { queuedRan.set_value(); }));  // waits in the queue (limit 1)
  EXPECT_FALSE(pool.submit([] { FAIL() << "a refused job must never run"; }));
  release.set_value();
  queuedRan.get_future().wait();
}

TEST(WorkerPool, AwaitingCoroutineLeavesItsThreadFreeAndGetsResultsErrorsAndRefusals) {
  asio::io_context io(1);
  WorkerPool pool(1, 1);
  // The job can only finish after another handler ran on the same io_context: were the coroutine
  // blocking its thread while waiting, this would never complete.
  std::promise<void> otherHandlerRan;
  auto ran = otherHandlerRan.get_future().share();
  int result = 0;
  bool errorSeen = false, refusalSeen = false;
  asio::co_spawn(
      io,
      [&]() -> asio::awaitable<void> {
        asio::post(io, [&] { otherHandlerRan.set_value(); });
        auto value = co_await runOnPool(pool, [ran] {
          ran.wait();
          return 42;
        });
        result = value.value_or(-1);
        try {
          co_await runOnPool(pool, []() -> int { throw std::runtime_error("hash failed"); });
        } catch (const std::runtime_error&) { errorSeen = true; }
        // Fill the single worker and the one queue place, then ask again: refused, not waited for.
        std::promise<void> hold;
        auto holding = hold.get_future().share();
        std::promise<void> busy;
        EXPECT_TRUE(pool.submit([&busy, holding] {
          busy.set_value();
          holding.wait();
        }));
        busy.get_future().wait();
        EXPECT_TRUE(pool.submit([holding] { holding.wait(); }));
        refusalSeen = !(co_await runOnPool(pool, [] { return 1; })).has_value();
        hold.set_value();
      },
      asio::detached);
  io.run();
  EXPECT_EQ(result, 42);
  EXPECT_TRUE(errorSeen);
  EXPECT_TRUE(refusalSeen);
}
