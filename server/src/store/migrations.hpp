#pragma once
// The schema history as data, so released entries can be held to the text they shipped with.
#include <string_view>
#include <vector>

namespace zelvo::server::store {

struct Migration {
  int version;            // applied in this order and recorded in schema_migrations
  std::string_view name;  // fixed once released, like the version
  std::vector<std::string_view> statements;
};

// Every migration, by version from 1 without gaps. A released entry never changes (a database that
// already ran it would not run it again); a schema change is a new entry at the end.
const std::vector<Migration>& schemaHistory();

}  // namespace zelvo::server::store
