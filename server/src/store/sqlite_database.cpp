/*
 * Implements the storage interface over SQLite with one connection shared by all threads.
 * toSqlitePlaceholders rewrites the $n text, and SqliteConnection caches each compiled statement
 * under its original text and reads every column back as text or NULL. SqliteDatabase runs each
 * call under a mutex and wraps transactional calls in BEGIN IMMEDIATE … COMMIT.
 */
#include <sqlite3.h>

#include <mutex>
#include <unordered_map>

#include "store/database.hpp"

namespace zelvo::server::store {
namespace {

// SQLite reads "$1" as a named parameter; "?1" is its positional form, so the shared text is rewritten.
std::string toSqlitePlaceholders(std::string_view sql) {
  std::string out;
  out.reserve(sql.size());
  bool inString = false;
  for (std::size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (c == '\'') inString = !inString;
    // The digits are kept, so "$12" becomes "?12" with the same position. A '$' inside a quoted
    // literal is left alone, and a doubled quote toggles twice, so the scan stays inside the
    // literal.
    if (!inString && c == '$' && i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9') out.push_back('?');
    else out.push_back(c);
  }
  return out;
}

class SqliteConnection final : public Connection {
 public:
  explicit SqliteConnection(const std::string& path) {
    // NOMUTEX means SQLite does not serialise calls on this connection; SqliteDatabase's mutex
    // does that instead.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      // A failed open can still return a handle that holds the message, and that handle must be
      // closed.
      std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw DatabaseError("cannot open SQLite database: " + msg);
    }
    // Extended codes let exec tell SQLITE_CONSTRAINT_UNIQUE and SQLITE_CONSTRAINT_PRIMARYKEY apart
    // from other constraint failures.
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to ten seconds for another process's lock before failing with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 10000);
    // WAL lets readers proceed during a write; FULL makes every answered commit survive a crash.
    exec("PRAGMA journal_mode=WAL", {});
    exec("PRAGMA synchronous=FULL", {});
    exec("PRAGMA foreign_keys=ON", {});
  }
  ~SqliteConnection() override {
    for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }

  Result exec(std::string_view sql, const Params& params) override {
    sqlite3_stmt* stmt = prepare(sql);
    // A cached statement may still hold the previous call's state and bound values, so both are
    // cleared before binding.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (std::size_t i = 0; i < params.size(); ++i) {
      const int idx = static_cast<int>(i + 1);
      if (std::holds_alternative<std::int64_t>(params[i]))
        sqlite3_bind_int64(stmt, idx, std::get<std::int64_t>(params[i]));
      else if (std::holds_alternative<std::string>(params[i])) {
        const auto& s = std::get<std::string>(params[i]);
        // SQLITE_TRANSIENT makes SQLite copy the text, so params need not outlive the statement.
        sqlite3_bind_text(stmt, idx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      } else sqlite3_bind_null(stmt, idx);
    }
    Result result;
    for (;;) {
      const int rc = sqlite3_step(stmt);
      if (rc == SQLITE_ROW) {
        Row row;
        const int n = sqlite3_column_count(stmt);
        row.cols.reserve(static_cast<std::size_t>(n));
        for (int c = 0; c < n; ++c) {
          // Text is read before its byte count, so the count matches the text returned; the count
          // also keeps embedded zero bytes.
          if (sqlite3_column_type(stmt, c) == SQLITE_NULL) row.cols.emplace_back(std::nullopt);
          else
            row.cols.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                              static_cast<std::size_t>(sqlite3_column_bytes(stmt, c))));
        }
        result.rows.push_back(std::move(row));
      } else if (rc == SQLITE_DONE) {
        break;
      } else {
        std::string msg = sqlite3_errmsg(db_);
        sqlite3_reset(stmt);
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY) throw UniqueViolation(msg);
        throw DatabaseError("SQLite: " + msg);
      }
    }
    result.affected = sqlite3_changes(db_);
    sqlite3_reset(stmt);
    return result;
  }

 private:
  sqlite3_stmt* prepare(std::string_view sql) {
    auto it = cache_.find(std::string(sql));
    if (it != cache_.end()) return it->second;
    const std::string text = toSqlitePlaceholders(sql);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
      throw DatabaseError(std::string("SQLite prepare: ") + sqlite3_errmsg(db_));
    // The cache key is the original text, so each distinct statement is rewritten and compiled
    // only once.
    cache_.emplace(std::string(sql), stmt);
    return stmt;
  }

  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> cache_;
};

// One connection shared under a mutex: SQLite serialises writers anyway, and a single connection keeps
// statement caches warm and avoids SQLITE_BUSY between our own threads.
class SqliteDatabase final : public Database {
 public:
  explicit SqliteDatabase(const std::string& path) : conn_(path) {}

  void run(const std::function<void(Connection&)>& fn, bool transaction) override {
    // The lock also covers fn, so fn must not call run on the same database, because std::mutex is
    // not recursive.
    std::lock_guard lock(mutex_);
    if (!transaction) {
      fn(conn_);
      return;
    }
    // IMMEDIATE takes the write lock at BEGIN, so a write transaction waits its turn at the start
    // instead of failing part way.
    conn_.exec("BEGIN IMMEDIATE", {});
    try {
      fn(conn_);
      conn_.exec("COMMIT", {});
    } catch (...) {
      try {
        conn_.exec("ROLLBACK", {});
      } catch (...) {}
      throw;
    }
  }
  std::string engine() const override { return "sqlite"; }

 private:
  std::mutex mutex_;
  SqliteConnection conn_;
};

}  // namespace

std::unique_ptr<Database> openSqlite(const std::string& path) { return std::make_unique<SqliteDatabase>(path); }

}  // namespace zelvo::server::store
