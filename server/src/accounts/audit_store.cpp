/*
 * Writes one audit entry as a single audit_log row, each field bound as a query parameter.
 */
#include "accounts/audit_store.hpp"

namespace zelvo::server::accounts {

void insertAuditEntry(store::Connection& c, const AuditEntry& e) {
  c.exec("INSERT INTO audit_log (id, at, actor, user_id, action, detail) VALUES ($1, $2, $3, $4, $5, $6)",
         {e.id, e.at, e.actor, e.userId, e.action, e.detail});
}

}  // namespace zelvo::server::accounts
