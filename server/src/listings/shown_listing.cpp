#include "listings/shown_listing.hpp"

#include <functional>
#include <limits>

#include "listings/engine_bridge.hpp"
#include "listings/lifecycle.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::listings {
namespace {

using nlohmann::json;

// Enough for the views of a few thousand listings; a view is about the size of its record.
constexpr std::size_t kMaxCachedBytes = 32u << 20;

constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();

ShownListingCache& cache() {
  static ShownListingCache instance(kMaxCachedBytes);
  return instance;
}

ShownListing build(std::string_view recordText, const std::optional<AuthorStanding>& author, Shape shape,
                   std::int64_t now) {
  json record = json::parse(recordText, nullptr, false);
  if (record.is_discarded()) record = json::object();
  ShownListing shown;
  shown.demo = engine::isDemo(record);
  shown.hiddenFromStrangers = engine::isInactive(record) || textField(record, "status") == "pending";
  // Ending is the one change time alone brings, and it is for good: a view of an ended listing stays right.
  shown.validUntil = hasEnded(record, now) ? kForever : endsAtMs(record).value_or(kForever);
  if (shape == Shape::Listed && hiddenFromPublic(record, now)) {
    shown.json = writeJson(tombstone(record));
    return shown;
  }
  const auto access = shape == Shape::Owner       ? PhoneAccess::Owner
                      : shape == Shape::Interview ? PhoneAccess::Interview
                                                  : PhoneAccess::Public;
  shown.json = writeJson(listingView(std::move(record), author, access, now));
  return shown;
}

std::size_t sizeOf(const std::string& key, const ShownListing& view) {
  return key.size() + view.json.size() + sizeof(ShownListing) + 64;  // 64: the map's and list's own nodes
}

}  // namespace

std::string shownListingKey(Kind kind, std::string_view id, std::string_view recordText,
                            const std::optional<AuthorStanding>& author, Shape shape) {
  std::string key;
  key.reserve(id.size() + 48);
  key += kindName(kind);
  key += static_cast<char>(shape);
  if (!author) key += '-';
  else {
    key += author->verified ? 'v' : 'u';
    if (author->verifiedAt) key += std::to_string(*author->verifiedAt);
  }
  key += '/';
  key += std::to_string(recordText.size());
  key += '/';
  key += std::to_string(std::hash<std::string_view>{}(recordText));
  key += '/';
  key += id;
  return key;
}

std::shared_ptr<const ShownListing> showListing(Kind kind, std::string_view id, std::string_view recordText,
                                                const std::optional<AuthorStanding>& author, Shape shape,
                                                std::int64_t nowMs) {
  const std::string key = shownListingKey(kind, id, recordText, author, shape);
  if (auto kept = cache().get(key, nowMs)) return kept;
  auto built = std::make_shared<const ShownListing>(build(recordText, author, shape, nowMs));
  cache().put(key, built);
  return built;
}

std::shared_ptr<const ShownListing> ShownListingCache::get(const std::string& key, std::int64_t nowMs) {
  std::lock_guard lock(mutex_);
  const auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  if (nowMs >= it->second.view->validUntil) {
    bytes_ -= sizeOf(key, *it->second.view);
    order_.erase(it->second.order);
    entries_.erase(it);
    return nullptr;
  }
  order_.splice(order_.begin(), order_, it->second.order);
  return it->second.view;
}

void ShownListingCache::put(const std::string& key, std::shared_ptr<const ShownListing> view) {
  const std::size_t size = sizeOf(key, *view);
  if (size > maxBytes_ / 8) return;  // one huge listing must not push out everything else
  std::lock_guard lock(mutex_);
  if (const auto it = entries_.find(key); it != entries_.end()) {
    // Two readers built the same view at once: the first one stays.
    order_.splice(order_.begin(), order_, it->second.order);
    return;
  }
  while (!order_.empty() && bytes_ + size > maxBytes_) {
    const auto last = entries_.find(order_.back());
    bytes_ -= sizeOf(last->first, *last->second.view);
    entries_.erase(last);
    order_.pop_back();
  }
  order_.push_front(key);
  entries_.emplace(key, Entry{std::move(view), order_.begin()});
  bytes_ += size;
}

std::size_t ShownListingCache::bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

}  // namespace zelvo::server::listings
