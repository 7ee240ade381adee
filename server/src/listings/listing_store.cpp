/*
 * Stores jobs and schools in one listings table keyed by kind and id, beside columns derived from
 * each JSON record (search text, prefecture ids, salary, licence ids, a listed flag, expiry) and a
 * listing_places table with one row per prefecture a listing is found in. insertListing and
 * updateListing build the row with rowOf and then rewrite the place rows on the same connection,
 * so the two tables stay in step. listListings assembles a numbered-placeholder WHERE clause,
 * drives from the place table when a prefecture is given, and pages with a base64url keyset cursor
 * of order value and id. Filters the statement cannot express (city, station, search words past
 * the fourth) are checked per row while further batches are read until the page fills. The
 * migration statement lists and the one-time place fill and search-text refresh live here too.
 */
#include "listings/listing_store.hpp"

#include <algorithm>
#include <stdexcept>

#include "listings/engine_bridge.hpp"
#include "listings/lifecycle.hpp"
#include "listings/feed_rules.hpp"
#include "places/match.hpp"
#include "places/strings.hpp"
#include "text/normalize.hpp"
#include "util/crypto.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::listings {
namespace {

namespace rules = zelvo::listings;
using nlohmann::json;
using store::Params;

// Lists of ids kept as ",a,b," so one LIKE '%,a,%' finds a member in both engines.
std::string memberList(std::vector<std::string> ids) {
  // Sorting and removing duplicates makes the column independent of input order and repetition,
  // and empty ids are skipped; for example {"b","a","b",""} gives ",a,b,".
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  std::string out = ",";
  for (const auto& id : ids)
    if (!id.empty()) out += id + ",";
  return out;
}

// Accepts a single string, an array of strings, or an array of objects whose non-empty "license"
// and "key" fields are both taken; a null pointer or any other JSON type yields nothing.
std::vector<std::string> stringList(const json* v) {
  std::vector<std::string> out;
  if (v && v->is_string()) out.push_back(v->get<std::string>());
  if (v && v->is_array())
    for (const auto& item : *v) {
      if (item.is_string()) out.push_back(item.get<std::string>());
      if (item.is_object())
        for (const char* key : {"license", "key"})
          if (auto s = textField(item, key); !s.empty()) out.emplace_back(s);
    }
  return out;
}

// Jobs read "licenses" and fall back to "license" only when that gave nothing; schools take
// "courses" in addition to "licenses". Each entry is trimmed and canonicalised, matching how
// listListings canonicalises the licence filter.
std::string licenceColumn(Kind kind, const json& record) {
  std::vector<std::string> ids;
  auto add = [&](const json* v) {
    for (auto& s : stringList(v)) ids.push_back(rules::canonicalLicence(places::trim(s)));
  };
  add(memberOf(record, "licenses"));
  if (kind == Kind::Job && ids.empty()) add(memberOf(record, "license"));
  if (kind == Kind::School) add(memberOf(record, "courses"));
  return memberList(ids);
}

// The row of a listing: its record and the columns the list queries filter and page on.
struct ListingRow {
  Params params;
  std::string prefectureIds;
};

// The order of params is the $1..$13 order of both the INSERT and the UPDATE statements, so
// changing it breaks both; listed and demo are stored as 0 or 1.
ListingRow rowOf(Kind kind, const StoredListing& l) {
  const auto derived = engine::storedColumns(kind, l.record);
  // A listing back in review is the author's alone until the operator approves it again.
  const bool listed = !derived.inactive && !derived.demo && textField(l.record, "status") != "pending";
  ListingRow row;
  row.prefectureIds = memberList(derived.prefectureIds);
  row.params = {std::string(kindName(kind)),
                l.id,
                l.authorId,
                writeJson(l.record),
                derived.searchText,
                row.prefectureIds,
                derived.monthlySalary,
                licenceColumn(kind, l.record),
                std::int64_t{listed ? 1 : 0},
                std::int64_t{derived.demo ? 1 : 0},
                l.publishedAt,
                l.updatedAt,
                expiresAtMs(l.record)};
  return row;
}

// LIKE pattern for "contains", with the wildcard characters of the text escaped.
std::string containsPattern(std::string_view text) {
  // Backslash is escaped as well because callers pair the pattern with ESCAPE '\'; for example
  // "50%_off" becomes "%50\%\_off%".
  std::string out = "%";
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') out += '\\';
    out += c;
  }
  return out + "%";
}

struct Cursor {
  std::int64_t at = 0;
  std::string id;
};

// The cursor text is "at|id" before encoding, for example 1700 and "j1" give "1700|j1".
std::string encodeCursor(std::int64_t at, const std::string& id) {
  return crypto::base64UrlEncode(std::to_string(at) + "|" + id);
}

Cursor decodeCursor(const std::string& text) {
  std::string raw;
  if (!crypto::base64UrlDecode(text, raw)) throw std::invalid_argument("cursor");
  const auto bar = raw.find('|');
  // The part before the first bar must be between one and 19 characters, each an ASCII digit;
  // everything after the bar, further bars included, is the id.
  if (bar == std::string::npos || bar == 0 || bar > 19) throw std::invalid_argument("cursor");
  Cursor c;
  for (std::size_t i = 0; i < bar; ++i) {
    if (raw[i] < '0' || raw[i] > '9') throw std::invalid_argument("cursor");
    c.at = c.at * 10 + (raw[i] - '0');
  }
  c.id = raw.substr(bar + 1);
  return c;
}

// How many search words go into the SQL as LIKE clauses; the rest are matched per row in
// listListings.
constexpr std::size_t kSqlSearchTokens = 4;

// The search words of `q` in the search form ("Tokyo、大型" -> tokyo, 大型).
std::vector<std::string> searchTokens(std::string_view q) {
  // The query goes through text::searchKey before splitting, so the words are in the same form as
  // the stored search_text they are compared with.
  return places::splitAny(text::searchKey(q), {" ", "\t", "\n", ",", "、", "・", "/", "／"});
}

}  // namespace

// Migration 2 of the schema history: released, so never edited; later changes are new migrations.
const std::vector<std::string_view>& schemaStatements() {
  // Held in a function-local static so the returned reference stays valid for the whole program.
  static const std::vector<std::string_view> statements = {
      R"(CREATE TABLE listings (
           kind TEXT NOT NULL,
           id TEXT NOT NULL,
           author_id TEXT NOT NULL DEFAULT '',
           record TEXT NOT NULL,
           search_text TEXT NOT NULL DEFAULT '',
           prefecture_ids TEXT NOT NULL DEFAULT ',',
           monthly_salary BIGINT NOT NULL DEFAULT 0,
           license_ids TEXT NOT NULL DEFAULT ',',
           listed INTEGER NOT NULL,
           demo INTEGER NOT NULL DEFAULT 0,
           published_at BIGINT NOT NULL,
           updated_at BIGINT NOT NULL,
           PRIMARY KEY (kind, id)))",
      "CREATE INDEX listings_newest ON listings(kind, listed, published_at, id)",
      "CREATE INDEX listings_changes ON listings(kind, updated_at, id)",
      "CREATE INDEX listings_by_author ON listings(kind, author_id, published_at)",
  };
  return statements;
}

const std::vector<std::string_view>& expiryStatements() {
  static const std::vector<std::string_view> statements = {
      "ALTER TABLE listings ADD COLUMN expires_at BIGINT NOT NULL DEFAULT 0",
  };
  return statements;
}

const std::vector<std::string_view>& placeIndexStatements() {
  static const std::vector<std::string_view> statements = {
      R"(CREATE TABLE listing_places (
           kind TEXT NOT NULL,
           prefecture_id TEXT NOT NULL,
           id TEXT NOT NULL,
           published_at BIGINT NOT NULL,
           PRIMARY KEY (kind, prefecture_id, id)))",
      "CREATE INDEX listing_places_newest ON listing_places(kind, prefecture_id, published_at, id)",
  };
  return statements;
}

namespace {

// One row per prefecture a listing can be found in (its own, or its branches' when it hires at
// branches only), so a prefecture search reads only that prefecture's listings.
void writePlaces(store::Connection& c, Kind kind, const StoredListing& listing, const std::string& prefectureIds) {
  // Deleting first means a prefecture dropped from a listing stops finding it; each place row
  // copies published_at so the place index can order on its own.
  c.exec("DELETE FROM listing_places WHERE kind = $1 AND id = $2", {std::string(kindName(kind)), listing.id});
  for (const auto& id : places::split(prefectureIds, ','))
    if (!id.empty())
      c.exec("INSERT INTO listing_places (kind, prefecture_id, id, published_at) VALUES ($1, $2, $3, $4)",
             {std::string(kindName(kind)), std::string(id), listing.id, listing.publishedAt});
}

}  // namespace

void rebuildPlaceIndex(store::Database& db) {
  db.transaction([](store::Connection& c) {
    // Does nothing if the place table already has rows or there are no listings, which makes the
    // fill happen once; it runs as one transaction.
    if (!c.exec("SELECT 1 FROM listing_places LIMIT 1").empty() || c.exec("SELECT 1 FROM listings LIMIT 1").empty())
      return;
    for (const auto& row : c.exec("SELECT kind, id, prefecture_ids, published_at FROM listings").rows) {
      StoredListing l;
      l.id = row.text(1);
      l.publishedAt = row.integer(3);
      // Only id, published_at and prefecture_ids are needed to write place rows; any kind other
      // than "job" is treated as a school.
      writePlaces(c, row.text(0) == "job" ? Kind::Job : Kind::School, l, row.text(2));
    }
  });
}

std::size_t refreshSearchText(store::Database& db) {
  // Walks the table in (kind, id) order, 500 rows per transaction, and stops once a batch returns
  // fewer than 500 rows.
  constexpr int kBatch = 500;
  std::size_t changed = 0;
  std::string afterKind, afterId;
  while (true) {
    std::size_t read = 0;
    db.transaction([&](store::Connection& c) {
      const auto rows = c.exec(
          "SELECT kind, id, record, search_text FROM listings WHERE (kind, id) > ($1, $2) ORDER BY kind, id LIMIT " +
              std::to_string(kBatch),
          {afterKind, afterId});
      for (const auto& row : rows.rows) {
        ++read;
        // The position advances on every row read, including ones whose record fails to parse, so
        // a bad row is skipped rather than read again.
        afterKind = row.text(0);
        afterId = row.text(1);
        const auto record = json::parse(row.text(2), nullptr, false);
        if (record.is_discarded()) continue;
        const std::string text = engine::searchText(afterKind == "job" ? Kind::Job : Kind::School, record);
        // Rows whose rebuilt text equals the stored text are left untouched and not counted.
        if (text == row.text(3)) continue;
        c.exec("UPDATE listings SET search_text = $1 WHERE kind = $2 AND id = $3", {text, afterKind, afterId});
        ++changed;
      }
    });
    if (read < static_cast<std::size_t>(kBatch)) return changed;
  }
}

void insertListing(store::Connection& c, Kind kind, const StoredListing& listing) {
  const ListingRow row = rowOf(kind, listing);
  c.exec(R"(INSERT INTO listings (kind, id, author_id, record, search_text, prefecture_ids, monthly_salary,
              license_ids, listed, demo, published_at, updated_at, expires_at)
            VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13))",
         row.params);
  writePlaces(c, kind, listing, row.prefectureIds);
}

void updateListing(store::Connection& c, Kind kind, const StoredListing& listing) {
  const ListingRow row = rowOf(kind, listing);
  c.exec(R"(UPDATE listings SET author_id = $3, record = $4, search_text = $5, prefecture_ids = $6,
              monthly_salary = $7, license_ids = $8, listed = $9, demo = $10, published_at = $11, updated_at = $12,
              expires_at = $13
            WHERE kind = $1 AND id = $2)",
         row.params);
  writePlaces(c, kind, listing, row.prefectureIds);
}

std::optional<StoredListing> findListing(store::Connection& c, Kind kind, const std::string& id) {
  auto r = c.exec("SELECT id, author_id, record, published_at, updated_at FROM listings WHERE kind = $1 AND id = $2",
                  {std::string(kindName(kind)), id});
  if (r.empty()) return std::nullopt;
  const auto& row = r.rows.front();
  StoredListing l;
  l.id = row.text(0);
  l.authorId = row.text(1);
  l.record = json::parse(row.text(2), nullptr, false);
  // A record that does not parse comes back as an empty object instead of failing the read.
  if (l.record.is_discarded()) l.record = json::object();
  l.publishedAt = row.integer(3);
  l.updatedAt = row.integer(4);
  return l;
}

std::optional<ListedListing> readListing(store::Connection& c, Kind kind, const std::string& id) {
  const auto r = c.exec(
      "SELECT l.id, l.record, l.author_id, u.id, u.verification_status, u.verification_decided_at FROM listings l"
      " LEFT JOIN users u ON u.id = l.author_id WHERE l.kind = $1 AND l.id = $2",
      {std::string(kindName(kind)), id});
  if (r.empty()) return std::nullopt;
  const auto& row = r.rows.front();
  ListedListing l{row.text(0), row.text(1), row.text(2), std::nullopt};
  // u.id is NULL when no users row matches the author id, and then author stays empty.
  if (!row.isNull(3)) l.author = standingOf(row.text(4), row.optionalInteger(5));
  return l;
}

std::int64_t countListings(store::Connection& c, Kind kind) {
  auto r = c.exec("SELECT COUNT(*) FROM listings WHERE kind = $1", {std::string(kindName(kind))});
  return r.empty() ? 0 : r.rows.front().integer(0);
}

std::optional<AuthorStanding> readStanding(store::Connection& c, const std::string& authorId) {
  const auto r = c.exec("SELECT verification_status, verification_decided_at FROM users WHERE id = $1", {authorId});
  if (r.empty()) return std::nullopt;
  return standingOf(r.rows.front().text(0), r.rows.front().optionalInteger(1));
}

ListPage listListings(store::Database& db, const ListQuery& q) {
  // Limit is forced into 1..100; 0 becomes 1 and 500 becomes 100.
  const int limit = std::clamp(q.limit, 1, 100);
  std::optional<Cursor> cursor;
  if (!q.cursor.empty()) cursor = decodeCursor(q.cursor);

  std::string where = "l.kind = $1";
  Params params{std::string(kindName(q.kind))};
  // Appends the value and returns its placeholder; $1 is the kind, so the first bind returns "$2".
  const auto bind = [&](store::SqlValue v) {
    params.push_back(std::move(v));
    return "$" + std::to_string(params.size());
  };
  // Three modes: with since, a changes feed in ascending updated_at that includes unlisted rows;
  // with own, every non-demo row; otherwise only listed rows whose expires_at is 0 or after now.
  const bool changes = q.since.has_value();
  if (changes) {
    // Changed records, tombstones included, so a device can drop what was withdrawn.
    where += " AND l.demo = 0 AND l.updated_at >= " + bind(*q.since);
  } else if (q.own) {
    where += " AND l.demo = 0";
  } else {
    where += " AND l.listed = 1 AND (l.expires_at = 0 OR l.expires_at > " + bind(q.now) + ")";
  }
  if (!q.authorId.empty()) where += " AND l.author_id = " + bind(q.authorId);

  // Location beyond the prefecture (city, station) is checked per row by the place matcher.
  std::optional<engine::LocationMatcher> location;
  std::vector<std::string> extraTokens;
  bool byPlace = false;
  // In changes mode only the author filter applies; place, licence, salary and word filters are
  // ignored.
  if (!changes) {
    const std::string prefecture = places::resolvePrefectureId(q.prefecture);
    // A prefecture that does not resolve to an id adds no filter, and the query then reads the
    // listings table directly.
    if (!prefecture.empty()) {
      byPlace = true;
      where += " AND p.prefecture_id = " + bind(prefecture);
    }
    if (!q.license.empty())
      where += " AND l.license_ids LIKE " + bind(containsPattern("," + rules::canonicalLicence(q.license) + ",")) +
               " ESCAPE '\\'";
    if (q.minSalary > 0) where += " AND l.monthly_salary >= " + bind(q.minSalary);
    // The first words go into the statement; any further ones are checked per row, so the number of
    // distinct prepared statements stays small whatever the query.
    const auto tokens = searchTokens(q.q);
    // With six words, four become LIKE clauses and the last two go to extraTokens, which are
    // matched by substring search on the selected search_text.
    for (std::size_t i = 0; i < tokens.size() && i < kSqlSearchTokens; ++i)
      where += " AND l.search_text LIKE " + bind(containsPattern(tokens[i])) + " ESCAPE '\\'";
    if (tokens.size() > kSqlSearchTokens) extraTokens.assign(tokens.begin() + kSqlSearchTokens, tokens.end());
    if (!q.city.empty() || !q.station.empty()) location.emplace(prefecture, q.city, q.station);
  }

  // A prefecture search walks that prefecture's rows of the place table, newest first.
  // The author's verification is read with the rows: the badge is the account's as it stands now.
  const std::string authors = " LEFT JOIN users u ON u.id = l.author_id";
  // When driving from the place table, the WHERE begins with p.kind = $1 and the shared clause
  // adds l.kind = $1 as well.
  const std::string from = byPlace ? " FROM listing_places p JOIN listings l ON l.kind = p.kind AND l.id = p.id" +
                                         authors + " WHERE p.kind = $1 AND "
                                   : " FROM listings l" + authors + " WHERE ";
  // Ordering and the cursor use the place table's columns when it drives the query, so the place
  // index serves both.
  const std::string order = changes ? "l.updated_at" : byPlace ? "p.published_at" : "l.published_at";
  const std::string idColumn = byPlace ? "p.id" : "l.id";
  const std::string direction = changes ? "ASC" : "DESC";
  const std::string after = changes ? ">" : "<";
  ListPage page;
  // Rows are read in batches; the place matcher may reject some, so a page can take more than one.
  std::optional<Cursor> position = cursor;
  const bool perRow = location || !extraTokens.empty();
  // With per-row filters a batch is max(4 × limit, 100), so limit 20 reads 100 and limit 50 reads
  // 200; without them limit + 1 rows are read, and the extra row shows whether a further page
  // exists.
  const int batch = perRow ? std::max(limit * 4, 100) : limit + 1;
  std::vector<std::pair<std::int64_t, std::string>> keys;
  for (;;) {
    // Params are copied for each batch because the two cursor placeholders are appended after the
    // shared ones.
    Params p = params;
    std::string sql = "SELECT l.id, l.record, " + order + ", " + (extraTokens.empty() ? "''" : "l.search_text") +
                      ", l.author_id, u.id, u.verification_status, u.verification_decided_at" + from + where;
    if (position) {
      p.push_back(position->at);
      const std::string at = "$" + std::to_string(p.size());
      p.push_back(position->id);
      const std::string id = "$" + std::to_string(p.size());
      // Keyset condition: rows strictly after the position in the direction of travel, with ties
      // on the order value broken by id.
      sql += " AND (" + order + " " + after + " " + at + " OR (" + order + " = " + at + " AND " + idColumn + " " +
             after + " " + id + "))";
    }
    sql +=
        " ORDER BY " + order + " " + direction + ", " + idColumn + " " + direction + " LIMIT " + std::to_string(batch);
    const auto rows = db.exec(sql, p).rows;
    for (const auto& row : rows) {
      // Position advances on every row read, rejected ones included, so the next batch resumes
      // after them.
      position = Cursor{row.integer(2), row.text(0)};
      if (location) {
        const auto record = json::parse(row.text(1), nullptr, false);
        if (record.is_discarded() || !location->matches(record)) continue;
      }
      const std::string& text = row.text(3);
      if (std::any_of(extraTokens.begin(), extraTokens.end(),
                      [&](const std::string& t) { return text.find(t) == std::string::npos; }))
        continue;
      // A matching row that arrives when the page is already full means a further page exists; the
      // cursor is the key of the last returned item, not of this row, so the next page begins with
      // this row. With limit 2 and matches A, B, C, the cursor is B's key.
      if (static_cast<int>(page.items.size()) == limit) {
        page.nextCursor = encodeCursor(keys.back().first, keys.back().second);
        return page;
      }
      ListedListing item{row.text(0), row.text(1), row.text(4), std::nullopt};
      if (!row.isNull(5)) item.author = standingOf(row.text(6), row.optionalInteger(7));
      page.items.push_back(std::move(item));
      keys.emplace_back(row.integer(2), row.text(0));
    }
    // A short batch means the rows are exhausted; the page is returned with an empty nextCursor
    // even if it happens to be full.
    if (static_cast<int>(rows.size()) < batch) return page;
  }
}

}  // namespace zelvo::server::listings
