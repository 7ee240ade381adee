#pragma once
// The storage interface: parameterised SQL over one of two engines. Statements are written once, in the
// common subset of SQLite and PostgreSQL, with $1, $2 … placeholders; values are always bound, never
// pasted into the text, and every statement is prepared once per connection and reused.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zelvo::server::store {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;
using Params = std::vector<SqlValue>;

struct Row {
  std::vector<std::optional<std::string>> cols;
  bool isNull(std::size_t i) const { return !cols.at(i).has_value(); }
  const std::string& text(std::size_t i) const;  // "" for NULL
  std::int64_t integer(std::size_t i) const;     // 0 for NULL
  std::optional<std::int64_t> optionalInteger(std::size_t i) const;
};

struct Result {
  std::vector<Row> rows;
  std::int64_t affected = 0;
  bool empty() const { return rows.empty(); }
};

// A second insert of a unique key: callers turn it into "already exists".
struct UniqueViolation : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Connection {
 public:
  virtual ~Connection() = default;
  virtual Result exec(std::string_view sql, const Params& params = {}) = 0;
};

class Database {
 public:
  virtual ~Database() = default;
  // Runs fn on one connection, inside a transaction when asked (committed when fn returns, rolled back
  // when it throws). Write transactions take the write lock up front so concurrent writers queue
  // instead of failing half way.
  virtual void run(const std::function<void(Connection&)>& fn, bool transaction) = 0;
  virtual std::string engine() const = 0;  // "sqlite" or "postgresql"

  Result exec(std::string_view sql, const Params& params = {}) {
    Result r;
    run([&](Connection& c) { r = c.exec(sql, params); }, false);
    return r;
  }
  void transaction(const std::function<void(Connection&)>& fn) { run(fn, true); }
};

// "sqlite:PATH" (":memory:" for a throw-away database) or "postgresql://…"/"postgres://…".
std::unique_ptr<Database> openDatabase(const std::string& url, int poolSize);

// Applies the numbered schema migrations that the database has not seen yet.
void migrate(Database& db);

// The cheapest statement there is: the connection answers (the loopback slow-query route holds one).
void ping(Connection& c);

std::unique_ptr<Database> openSqlite(const std::string& path);
std::unique_ptr<Database> openPostgres(const std::string& url, int poolSize);

}  // namespace zelvo::server::store
