#pragma once
// One study progress state per user, in its compact wire form, with a version that every write raises:
// a write only lands on the version it read, so two devices writing at once never erase each other's
// reviews (the loser reads again and merges).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.hpp"

namespace zelvo::server::study {

std::vector<std::string_view> schemaStatements();

struct StoredProgress {
  std::string state;  // compact JSON
  std::int64_t version = 0;
};

std::optional<StoredProgress> findProgress(store::Connection& c, const std::string& userId);

// Stores `state` when the row is still at `expectedVersion` (nullopt: when there is no row yet); false
// when another write came first.
bool storeProgress(store::Connection& c, const std::string& userId, std::optional<std::int64_t> expectedVersion,
                   const std::string& state, std::int64_t now);

void deleteProgress(store::Connection& c, const std::string& userId);

}  // namespace zelvo::server::study
