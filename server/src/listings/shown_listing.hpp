#pragma once
// A stored listing as one kind of reader is shown it, as finished JSON text. Building a view means
// parsing the stored record, applying the phone and badge rules and writing it out again, which costs
// far more than reading the row; feeds and single reads ask for the same few listings over and over,
// so finished views are kept.
//
// A kept view is found only by everything it was built from: the listing's kind and id, the stored text
// itself (its length and a 64-bit fingerprint, so any write, on this server or another, misses the old
// view), the author's standing, and the shape (which reader class). One reader class can therefore never
// be handed a view made for another. The only other input, the clock, matters once: a listing reads as
// ended from its end date on, so a view built before that date is not used after it.
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "listings/kind.hpp"
#include "listings/listing_view.hpp"

namespace zelvo::server::listings {

// Which view of a listing a reader gets.
enum class Shape : char {
  Public = 'p',     // a single read by anyone else: the numbers the company published
  Interview = 'i',  // a single read by an applicant whose interview is arranged
  Owner = 'o',      // the author: everything
  Listed = 'l',     // a list or change feed read by anyone else: the public view, or a bare tombstone when
                    // the listing is withdrawn, paused, hidden, under review, a fixture or ended
};

struct ShownListing {
  std::string json;
  bool demo = false;                 // a fixture of a review or development account: never shown
  bool hiddenFromStrangers = false;  // withdrawn, paused, hidden or pending review: its author's alone
  std::int64_t validUntil = 0;       // ms: the view reads differently from this time on (the end date)
};

// The view of the stored record `recordText` of listing `id` for `shape` at `nowMs`, kept or built.
std::shared_ptr<const ShownListing> showListing(Kind kind, std::string_view id, std::string_view recordText,
                                                const std::optional<AuthorStanding>& author, Shape shape,
                                                std::int64_t nowMs);

// The finished views, least recently used dropped first once they hold more than `maxBytes`.
class ShownListingCache {
 public:
  explicit ShownListingCache(std::size_t maxBytes) : maxBytes_(maxBytes) {}
  std::shared_ptr<const ShownListing> get(const std::string& key, std::int64_t nowMs);
  void put(const std::string& key, std::shared_ptr<const ShownListing> view);
  std::size_t bytes() const;

 private:
  struct Entry {
    std::shared_ptr<const ShownListing> view;
    std::list<std::string>::iterator order;
  };
  std::size_t maxBytes_;
  mutable std::mutex mutex_;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> order_;  // most recently used first
};

// The key `showListing` files a view under (exposed for the cache's own tests).
std::string shownListingKey(Kind kind, std::string_view id, std::string_view recordText,
                            const std::optional<AuthorStanding>& author, Shape shape);

}  // namespace zelvo::server::listings
