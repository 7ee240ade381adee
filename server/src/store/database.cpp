/*
 * Provides the Row accessors over the text cells that both engines return, the choice of engine
 * from the URL prefix, and the ping statement.
 */
#include "store/database.hpp"

#include <charconv>

namespace zelvo::server::store {

const std::string& Row::text(std::size_t i) const {
  static const std::string empty;
  const auto& c = cols.at(i);
  return c ? *c : empty;
}

std::optional<std::int64_t> Row::optionalInteger(std::size_t i) const {
  const auto& c = cols.at(i);
  if (!c) return std::nullopt;
  std::int64_t v = 0;
  // The parse result is ignored, so a non-numeric cell gives 0 and "12abc" gives 12.
  std::from_chars(c->data(), c->data() + c->size(), v);
  return v;
}

std::int64_t Row::integer(std::size_t i) const { return optionalInteger(i).value_or(0); }

std::unique_ptr<Database> openDatabase(const std::string& url, int poolSize) {
  if (url.rfind("sqlite:", 0) == 0) return openSqlite(url.substr(7));
  if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0) return openPostgres(url, poolSize);
  // The message includes only the scheme before the first colon, not the rest of the URL.
  throw std::invalid_argument("unsupported database URL (use sqlite:PATH or postgresql://…): " +
                              url.substr(0, url.find(':')));
}

void ping(Connection& c) { c.exec("SELECT 1"); }

}  // namespace zelvo::server::store
