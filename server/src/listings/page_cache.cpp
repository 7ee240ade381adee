#include "listings/page_cache.hpp"

#include <cstdlib>

namespace zelvo::server::listings {

PageCache::PageCache() : lifetime_(1000) {
  if (const char* v = std::getenv("ZELVO_LISTING_CACHE_MS"); v && *v) {
    const long ms = std::strtol(v, nullptr, 10);
    lifetime_ = std::chrono::milliseconds(ms < 0 ? 0 : ms > 60000 ? 60000 : ms);
  }
}

std::optional<std::string> PageCache::get(const std::string& key) {
  if (!enabled()) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  if (it->second.generation != generation_ || std::chrono::steady_clock::now() - it->second.at > lifetime_) {
    order_.erase(it->second.order);
    entries_.erase(it);
    return std::nullopt;
  }
  order_.splice(order_.begin(), order_, it->second.order);
  return it->second.body;
}

std::uint64_t PageCache::generation() {
  std::lock_guard lock(mutex_);
  return generation_;
}

void PageCache::put(const std::string& key, std::string body, std::uint64_t computedAt) {
  if (!enabled()) return;
  std::lock_guard lock(mutex_);
  if (computedAt != generation_) return;
  if (auto it = entries_.find(key); it != entries_.end()) {
    order_.erase(it->second.order);
    entries_.erase(it);
  }
  while (entries_.size() >= kMaxEntries) {
    entries_.erase(order_.back());
    order_.pop_back();
  }
  order_.push_front(key);
  entries_.emplace(key, Entry{std::move(body), std::chrono::steady_clock::now(), generation_, order_.begin()});
}

void PageCache::invalidate() {
  std::lock_guard lock(mutex_);
  ++generation_;
  entries_.clear();
  order_.clear();
}

PageCache& pageCache() {
  static PageCache cache;
  return cache;
}

}  // namespace zelvo::server::listings
