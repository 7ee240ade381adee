#pragma once
// Fixed-window counters in memory, per key ("login-ip:1.2.3.4"). Per process: behind a load balancer
// each instance counts on its own, which still bounds guessing; the limits that must hold across
// instances (one-time-code cooldowns and caps) are kept in the database instead.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace zelvo::server {

class RateLimiter {
 public:
  // Counts one hit. When the key is over `limit` in the current window, returns the seconds until the
  // window ends (and does not count the hit).
  std::optional<std::int64_t> hit(const std::string& key, int limit, std::int64_t windowSec, std::int64_t nowMs);

  // Takes back one hit of the current window, for limits that count failures: each attempt is counted
  // up front by hit (so parallel attempts cannot slip past the limit together) and refunded once it
  // turns out to have succeeded.
  void refund(const std::string& key);

 private:
  struct Window {
    std::int64_t startMs = 0;
    int count = 0;
  };
  std::mutex mutex_;
  std::unordered_map<std::string, Window> windows_;
  std::int64_t lastSweepMs_ = 0;
};

}  // namespace zelvo::server
