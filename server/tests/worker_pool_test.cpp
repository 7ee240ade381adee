// The worker pool: bounded, and a coroutine waiting on it leaves its io_context free for other work.
#include <gtest/gtest.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>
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
        // Jobs are named, never written inside the co_await (see runOnPool).
        auto waitsForTheOtherHandler = [ran] {
          ran.wait();
          return 42;
        };
        auto value = co_await runOnPool(pool, std::move(waitsForTheOtherHandler));
        result = value.value_or(-1);
        try {
          auto failing = []() -> int { throw std::runtime_error("hash failed"); };
          co_await runOnPool(pool, std::move(failing));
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
        auto one = [] { return 1; };
        refusalSeen = !(co_await runOnPool(pool, std::move(one))).has_value();
        hold.set_value();
      },
      asio::detached);
  io.run();
  EXPECT_EQ(result, 42);
  EXPECT_TRUE(errorSeen);
  EXPECT_TRUE(refusalSeen);
}

// The network threads' shape: several io_contexts, one thread each, many requests in flight on each.
// Every coroutine must come back on its own thread with its own answer; a hand-off that lets the pool
// thread touch the caller's state after handing back corrupted the heap under such a burst.
TEST(WorkerPool, ManyCoroutinesOnSeveralThreadsEachResumeAtHomeWithTheirOwnAnswer) {
  constexpr int kContexts = 4, kPerContext = 300;
  WorkerPool pool(3, kContexts * kPerContext);
  std::vector<std::unique_ptr<asio::io_context>> contexts;
  std::vector<int> answered(kContexts * kPerContext, 0);
  std::atomic<int> wrongThread{0}, refused{0};
  for (int c = 0; c < kContexts; ++c) {
    contexts.push_back(std::make_unique<asio::io_context>(1));
    for (int i = 0; i < kPerContext; ++i) {
      const int id = c * kPerContext + i;
      asio::co_spawn(
          *contexts.back(),
          [&, id]() -> asio::awaitable<void> {
            const auto home = std::this_thread::get_id();
            auto text = std::make_shared<std::string>(std::to_string(id));
            auto doubled = [text] { return std::stoi(*text) * 2; };
            auto value = co_await runOnPool(pool, std::move(doubled));
            if (std::this_thread::get_id() != home) ++wrongThread;
            if (!value) ++refused;
            else answered[static_cast<std::size_t>(id)] = *value;
          },
          asio::detached);
    }
  }
  std::vector<std::thread> threads;
  for (auto& io : contexts) threads.emplace_back([&io] { io->run(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrongThread.load(), 0);
  EXPECT_EQ(refused.load(), 0);
  for (int id = 0; id < kContexts * kPerContext; ++id) ASSERT_EQ(answered[static_cast<std::size_t>(id)], id * 2) << id;
}
