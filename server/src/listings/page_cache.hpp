#pragma once
// Recently answered public list pages. The first pages of popular searches are asked for over and over
// by every open feed; a page is reused for a short time and dropped at once when this server writes a
// listing. Other instances' writes show after at most the lifetime (the answer carries the serverTime
// it was computed at, so a device's next change check still sees them).
#include <chrono>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace zelvo::server::listings {

class PageCache {
 public:
  // Lifetime from ZELVO_LISTING_CACHE_MS (default 1000; 0 turns the cache off).
  PageCache();

  std::optional<std::string> get(const std::string& key);
  // The write generation: read before computing a page and hand it to put, so a page that a write
  // overtook while it was being computed is not kept.
  std::uint64_t generation();
  void put(const std::string& key, std::string body, std::uint64_t computedAt);
  // Every listing write calls this: no page computed before it is served again.
  void invalidate();
  bool enabled() const { return lifetime_.count() > 0; }

 private:
  struct Entry {
    std::string body;
    std::chrono::steady_clock::time_point at;
    std::uint64_t generation;
    std::list<std::string>::iterator order;
  };
  static constexpr std::size_t kMaxEntries = 512;
  std::chrono::milliseconds lifetime_;
  std::mutex mutex_;
  std::uint64_t generation_ = 0;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> order_;  // most recent first
};

PageCache& pageCache();

}  // namespace zelvo::server::listings
