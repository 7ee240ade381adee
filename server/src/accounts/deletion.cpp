#include "accounts/deletion.hpp"

#include "accounts/auth.hpp"
#include "accounts/session_store.hpp"
#include "util/clock.hpp"

namespace zelvo::server::accounts {

int eraseDueAccounts(Context& ctx) {
  const auto now = nowMs();
  auto due = ctx.db->exec("SELECT id FROM users WHERE delete_at IS NOT NULL AND delete_at <= $1", {now});
  int erased = 0;
  for (const auto& row : due.rows) {
    const auto r = ctx.db->exec("DELETE FROM users WHERE id = $1 AND delete_at IS NOT NULL AND delete_at <= $2",
                                {row.text(0), now});
    if (r.affected == 1) {
      ++erased;
      audit(ctx, "system", row.text(0), "account-erased", "");
    }
  }
  return erased;
}

void pruneExpiredRecords(Context& ctx) {
  const auto now = nowMs();
  ctx.db->exec("DELETE FROM otp_codes WHERE created_at < $1", {now - 2 * 86'400'000LL});
  ctx.db->exec("DELETE FROM used_email_tokens WHERE used_at < $1", {now - 86'400'000LL});
  ctx.db->run([&](store::Connection& c) { deleteStaleSessions(c, now - 30 * 86'400'000LL); }, false);
}

}  // namespace zelvo::server::accounts
