/*
 * Periodic clean-up of accounts and records. eraseDueAccounts reads the due list once, then erases
 * each account in its own store call, re-checking it against the same instant and auditing each
 * erasure as "system". pruneExpiredRecords removes old codes, spent-token records and stale
 * sessions in one store call.
 */
#include "accounts/deletion.hpp"

#include "accounts/auth.hpp"
#include "accounts/otp_store.hpp"
#include "accounts/session_store.hpp"
#include "accounts/user.hpp"
#include "util/clock.hpp"

namespace zelvo::server::accounts {

int eraseDueAccounts(Context& ctx) {
  const auto now = nowMs();
  std::vector<std::string> due;
  ctx.db->run([&](store::Connection& c) { due = accountsDueForErasure(c, now); }, false);
  int erased = 0;
  for (const auto& id : due) {
    bool gone = false;
    ctx.db->run([&](store::Connection& c) { gone = eraseAccountIfDue(c, id, now); }, false);
    if (gone) {
      ++erased;
      audit(ctx, "system", id, "account-erased", "");
    }
  }
  return erased;
}

void pruneExpiredRecords(Context& ctx) {
  const auto now = nowMs();
  ctx.db->run(
      [&](store::Connection& c) {
        // Codes older than two days, spent-token records older than one day and sessions stale for
        // thirty days.
        deleteOldCodes(c, now - 2 * 86'400'000LL, now - 86'400'000LL);
        deleteStaleSessions(c, now - 30 * 86'400'000LL);
      },
      false);
}

}  // namespace zelvo::server::accounts
