#include "util/rate_limiter.hpp"

namespace zelvo::server {

std::optional<std::int64_t> RateLimiter::hit(const std::string& key, int limit, std::int64_t windowSec,
                                             std::int64_t nowMs) {
  std::lock_guard lock(mutex_);
  const std::int64_t windowMs = windowSec * 1000;
  // Drop finished windows now and then so the table does not grow with every address ever seen.
  if (nowMs - lastSweepMs_ > 60'000 && windows_.size() > 10'000) {
    for (auto it = windows_.begin(); it != windows_.end();)
      it = nowMs - it->second.startMs > 3'600'000 ? windows_.erase(it) : std::next(it);
    lastSweepMs_ = nowMs;
  }
  auto& w = windows_[key];
  if (nowMs - w.startMs >= windowMs) w = {nowMs, 0};
  if (w.count >= limit) return (w.startMs + windowMs - nowMs + 999) / 1000;
  ++w.count;
  return std::nullopt;
}

void RateLimiter::refund(const std::string& key) {
  std::lock_guard lock(mutex_);
  const auto it = windows_.find(key);
  if (it != windows_.end() && it->second.count > 0) --it->second.count;
}

}  // namespace zelvo::server
