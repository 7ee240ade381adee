#pragma once
// Jobs and driving schools as stored: the record as the app receives it (branches included), plus the
// columns the list queries filter and page on, all derived from the record by the shared engine rules
// (places, salary, search text) so the server's filters and the app's agree.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "listings/kind.hpp"
#include "listings/listing_view.hpp"
#include "store/database.hpp"

namespace zelvo::server::listings {

// Schema of the listing table, for the migration list.
const std::vector<std::string_view>& schemaStatements();
// The per-prefecture index of listings (a later migration), and its one-time fill for listings stored
// before it existed.
const std::vector<std::string_view>& placeIndexStatements();
void rebuildPlaceIndex(store::Database& db);
// The expiry column (a later migration): public lists leave out listings past it; 0 is no expiry.
const std::vector<std::string_view>& expiryStatements();

// Stored search texts are built by the engine's search rule when a listing is written; a build whose rule
// knows more words (a larger vocabulary) rewrites the rows whose text it would build differently, so
// older listings are found like new ones. Returns how many rows changed.
std::size_t refreshSearchText(store::Database& db);

struct StoredListing {
  std::string id;
  std::string authorId;
  nlohmann::json record;
  std::int64_t publishedAt = 0;
  std::int64_t updatedAt = 0;
};

// Inserts a new listing; throws store::UniqueViolation when the id is taken.
void insertListing(store::Connection& c, Kind kind, const StoredListing& listing);
// Replaces an existing listing's record and derived columns.
void updateListing(store::Connection& c, Kind kind, const StoredListing& listing);
std::optional<StoredListing> findListing(store::Connection& c, Kind kind, const std::string& id);
std::int64_t countListings(store::Connection& c, Kind kind);

// The author's verification as it stands now; nothing when no account is behind the id (the sample
// listings of a local run).
std::optional<AuthorStanding> readStanding(store::Connection& c, const std::string& authorId);

struct ListQuery {
  Kind kind = Kind::Job;
  int limit = 20;
  std::string cursor;                 // opaque, from a previous page
  std::optional<std::int64_t> since;  // ms: changed records, tombstones included
  std::string prefecture, city, station, license, q;
  std::int64_t minSalary = 0;
  std::string authorId;
  bool own = false;      // the author's own list: inactive listings included
  std::int64_t now = 0;  // public lists leave out listings that expired before this (ms)
};

struct ListedListing {
  std::string id;
  std::string record;  // as stored, JSON text
  std::string authorId;
  std::optional<AuthorStanding> author;  // the author's account now; none when there is no account
};

// One listing as stored, with its author's standing, read in one statement for showing it.
std::optional<ListedListing> readListing(store::Connection& c, Kind kind, const std::string& id);

struct ListPage {
  std::vector<ListedListing> items;
  std::string nextCursor;  // empty on the last page
};

// Throws std::invalid_argument for a malformed cursor.
ListPage listListings(store::Database& db, const ListQuery& query);

}  // namespace zelvo::server::listings
