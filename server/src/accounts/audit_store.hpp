#pragma once
// The audit log: who did what to which account, kept for the operators.
#include <cstdint>
#include <string>

#include "store/database.hpp"

namespace zelvo::server::accounts {

struct AuditEntry {
  std::string id;
  std::int64_t at = 0;
  std::string actor, userId, action, detail;
};
void insertAuditEntry(store::Connection& c, const AuditEntry& e);

}  // namespace zelvo::server::accounts
