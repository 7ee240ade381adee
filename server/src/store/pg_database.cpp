/*
 * Implements the storage interface over libpq with a fixed pool of connections. Each PgConnection
 * owns one server session plus a map from SQL text to the name the statement was prepared under on
 * that session. As a result, a statement is prepared on its first use per connection and executed
 * by name afterwards. PgDatabase opens the whole pool up front and gives each run call one
 * connection, blocking while all are busy; the connection goes back when run ends, even by
 * exception.
 */
#include <libpq-fe.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "store/database.hpp"

namespace zelvo::server::store {
namespace {

class PgConnection final : public Connection {
 public:
  explicit PgConnection(const std::string& url) : url_(url) { connect(); }
  ~PgConnection() override { PQfinish(conn_); }

  Result exec(std::string_view sql, const Params& params) override {
    if (PQstatus(conn_) != CONNECTION_OK) reconnect();
    const std::string& name = prepare(sql, params.size());
    // texts owns the decimal form of each integer, and values points into texts and into params,
    // so both must live until PQexecPrepared returns.
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
      if (std::holds_alternative<std::int64_t>(params[i])) {
        texts[i] = std::to_string(std::get<std::int64_t>(params[i]));
        values[i] = texts[i].c_str();
      } else if (std::holds_alternative<std::string>(params[i])) {
        values[i] = std::get<std::string>(params[i]).c_str();
      } else {
        // A null pointer is how libpq receives an SQL NULL.
        values[i] = nullptr;
      }
    }
    PGresult* res =
        PQexecPrepared(conn_, name.c_str(), static_cast<int>(params.size()), values.data(), nullptr, nullptr, 0);
    Result result;
    const auto status = PQresultStatus(res);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      const char* state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
      std::string msg = PQresultErrorMessage(res);
      // 23505 is PostgreSQL's unique_violation state; it becomes UniqueViolation so callers can
      // report "already exists".
      const bool unique = state && std::strcmp(state, "23505") == 0;
      PQclear(res);
      // A lost session also loses its prepared statements. The map is emptied so the next exec,
      // which reconnects first, prepares them again.
      if (PQstatus(conn_) != CONNECTION_OK) prepared_.clear();
      if (unique) throw UniqueViolation(msg);
      throw DatabaseError("PostgreSQL: " + msg);
    }
    const int rows = PQntuples(res), cols = PQnfields(res);
    result.rows.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
      Row row;
      row.cols.reserve(static_cast<std::size_t>(cols));
      for (int c = 0; c < cols; ++c) {
        if (PQgetisnull(res, r, c)) row.cols.emplace_back(std::nullopt);
        else
          row.cols.emplace_back(std::string(PQgetvalue(res, r, c), static_cast<std::size_t>(PQgetlength(res, r, c))));
      }
      result.rows.push_back(std::move(row));
    }
    const char* affected = PQcmdTuples(res);
    // Commands that report no row count give an empty string, which is read as 0.
    result.affected = affected && *affected ? std::stoll(affected) : 0;
    PQclear(res);
    return result;
  }

  bool healthy() const { return PQstatus(conn_) == CONNECTION_OK; }
  void reconnect() {
    PQfinish(conn_);
    prepared_.clear();
    connect();
  }

 private:
  void connect() {
    conn_ = PQconnectdb(url_.c_str());
    if (PQstatus(conn_) != CONNECTION_OK) {
      std::string msg = PQerrorMessage(conn_);
      throw DatabaseError("cannot connect to PostgreSQL: " + msg);
    }
    PQclear(PQexec(conn_, "SET client_min_messages TO warning"));
  }

  const std::string& prepare(std::string_view sql, std::size_t nParams) {
    auto it = prepared_.find(std::string(sql));
    if (it != prepared_.end()) return it->second;
    // Names z0, z1 … follow the map's size, so each new name is unused on this session until the
    // map is cleared.
    std::string name = "z" + std::to_string(prepared_.size());
    PGresult* res = PQprepare(conn_, name.c_str(), std::string(sql).c_str(), static_cast<int>(nParams), nullptr);
    if (PQresultStatus(res) != PGRES_COMMAND_OK) {
      std::string msg = PQresultErrorMessage(res);
      PQclear(res);
      throw DatabaseError("PostgreSQL prepare: " + msg);
    }
    PQclear(res);
    return prepared_.emplace(std::string(sql), std::move(name)).first->second;
  }

  std::string url_;
  PGconn* conn_ = nullptr;
  std::unordered_map<std::string, std::string> prepared_;
};

class PgDatabase final : public Database {
 public:
  PgDatabase(const std::string& url, int poolSize) {
    // Opens at least one connection even when poolSize is 0 or less. If any connection fails, the
    // constructor throws.
    for (int i = 0; i < std::max(1, poolSize); ++i) idle_.push_back(std::make_unique<PgConnection>(url));
  }

  void run(const std::function<void(Connection&)>& fn, bool transaction) override {
    auto conn = acquire();
    struct Return {
      PgDatabase* db;
      std::unique_ptr<PgConnection>& c;
      ~Return() { db->release(std::move(c)); }
    } giveBack{this, conn};
    if (!conn->healthy()) conn->reconnect();
    if (!transaction) {
      fn(*conn);
      return;
    }
    conn->exec("BEGIN", {});
    try {
      fn(*conn);
      conn->exec("COMMIT", {});
    } catch (...) {
      try {
        conn->exec("ROLLBACK", {});
      } catch (...) {}
      throw;
    }
  }
  std::string engine() const override { return "postgresql"; }

 private:
  std::unique_ptr<PgConnection> acquire() {
    std::unique_lock lock(mutex_);
    // Blocks on the condition variable until release puts a connection back.
    available_.wait(lock, [&] { return !idle_.empty(); });
    auto c = std::move(idle_.back());
    idle_.pop_back();
    return c;
  }
  void release(std::unique_ptr<PgConnection> c) {
    {
      std::lock_guard lock(mutex_);
      idle_.push_back(std::move(c));
    }
    available_.notify_one();
  }

  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<PgConnection>> idle_;
};

}  // namespace

std::unique_ptr<Database> openPostgres(const std::string& url, int poolSize) {
  return std::make_unique<PgDatabase>(url, poolSize);
}

}  // namespace zelvo::server::store
