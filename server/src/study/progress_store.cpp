/*
 * Keeps each user's progress as one kanji_progress row whose version starts at 1 and rises by one
 * with each write that lands. storeProgress reports through the affected-row count whether its
 * insert or conditional update took effect, so callers read with findProgress and then store
 * against the version they read.
 */
#include "study/progress_store.hpp"

namespace zelvo::server::study {

std::vector<std::string_view> schemaStatements() {
  return {
      R"(CREATE TABLE kanji_progress (
           user_id TEXT PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
           state TEXT NOT NULL,
           version BIGINT NOT NULL,
           updated_at BIGINT NOT NULL))",
  };
}

std::optional<StoredProgress> findProgress(store::Connection& c, const std::string& userId) {
  const auto r = c.exec("SELECT state, version FROM kanji_progress WHERE user_id = $1", {userId});
  // No row means this user has never stored progress.
  if (r.empty()) return std::nullopt;
  return StoredProgress{r.rows[0].text(0), r.rows[0].integer(1)};
}

bool storeProgress(store::Connection& c, const std::string& userId, std::optional<std::int64_t> expectedVersion,
                   const std::string& state, std::int64_t now) {
  if (!expectedVersion) {
    // DO NOTHING turns a concurrent first insert into zero affected rows, and the caller treats
    // that as a lost race.
    return c.exec("INSERT INTO kanji_progress (user_id, state, version, updated_at) VALUES ($1, $2, 1, $3) "
                  "ON CONFLICT (user_id) DO NOTHING",
                  {userId, state, now})
               .affected == 1;
  }
  // The version check in WHERE matches nothing once another write has raised the version.
  return c.exec("UPDATE kanji_progress SET state = $1, version = version + 1, updated_at = $2 "
                "WHERE user_id = $3 AND version = $4",
                {state, now, userId, *expectedVersion})
             .affected == 1;
}

void deleteProgress(store::Connection& c, const std::string& userId) {
  c.exec("DELETE FROM kanji_progress WHERE user_id = $1", {userId});
}

}  // namespace zelvo::server::study
