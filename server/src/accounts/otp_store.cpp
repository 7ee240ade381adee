/*
 * SQL for the otp_codes and used_email_tokens tables. Each function runs one or two statements on
 * the caller's connection, so the caller's transaction decides what commits together. Times are
 * compared as the millisecond integers the callers pass.
 */
#include "accounts/otp_store.hpp"

namespace zelvo::server::accounts {

void queueSendsTo(store::Connection& c, bool postgres, const std::string& email) {
  // The lock is released at commit or rollback. It is keyed by a hash of the address, so two
  // addresses may share a key and then only wait on each other.
  if (postgres) c.exec("SELECT pg_advisory_xact_lock(7317002, hashtext($1))", {email});
}

std::optional<std::int64_t> lastCodeAt(store::Connection& c, const std::string& email) {
  const auto r = c.exec("SELECT created_at FROM otp_codes WHERE email = $1 ORDER BY created_at DESC LIMIT 1", {email});
  if (r.empty()) return std::nullopt;
  return r.rows[0].integer(0);
}

CodeCount codesSentTo(store::Connection& c, const std::string& email, std::int64_t since) {
  const auto r =
      c.exec("SELECT COUNT(*), MIN(created_at) FROM otp_codes WHERE email = $1 AND created_at > $2", {email, since});
  const auto& row = r.rows[0];
  // With no rows, MIN is NULL and is reported as 0; the count is then 0, so the daily cap is never
  // reached on that value.
  return {row.integer(0), row.isNull(1) ? 0 : row.integer(1)};
}

std::int64_t codesSent(store::Connection& c, std::int64_t since) {
  return c.exec("SELECT COUNT(*) FROM otp_codes WHERE created_at > $1", {since}).rows[0].integer(0);
}

void insertCode(store::Connection& c, const NewCode& code) {
  c.exec("INSERT INTO otp_codes (id, email, code_hash, created_at, expires_at) VALUES ($1, $2, $3, $4, $5)",
         {code.id, code.email, code.codeHash, code.createdAt, code.expiresAt});
}

void deleteCode(store::Connection& c, const std::string& id) { c.exec("DELETE FROM otp_codes WHERE id = $1", {id}); }

std::optional<StoredCode> findCode(store::Connection& c, const std::string& email, const std::string& id) {
  // With an empty id, the newest code for the address is used; otherwise the named code is used
  // only if it belongs to that address.
  const auto r = id.empty()
                     ? c.exec("SELECT id, code_hash, expires_at, consumed_at, locked FROM otp_codes WHERE email = $1 "
                              "ORDER BY created_at DESC LIMIT 1",
                              {email})
                     : c.exec("SELECT id, code_hash, expires_at, consumed_at, locked FROM otp_codes WHERE email = $1 "
                              "AND id = $2",
                              {email, id});
  if (r.empty()) return std::nullopt;
  const auto& row = r.rows[0];
  // consumed is derived from consumed_at being non-null, and locked from a non-zero integer.
  return StoredCode{row.text(0), row.text(1), row.integer(2), !row.isNull(3), row.integer(4) != 0};
}

std::optional<std::int64_t> countAttempt(store::Connection& c, const std::string& id, std::int64_t maxAttempts) {
  // The increment and the limit check happen in one statement; no row comes back at the limit, for
  // a consumed code or for an unknown id.
  const auto r =
      c.exec("UPDATE otp_codes SET attempts = attempts + 1 WHERE id = $1 AND attempts < $2 AND consumed_at IS NULL "
             "RETURNING attempts",
             {id, maxAttempts});
  if (r.empty()) return std::nullopt;
  return r.rows[0].integer(0);
}

void markCodeConsumed(store::Connection& c, const std::string& id, std::int64_t now) {
  c.exec("UPDATE otp_codes SET consumed_at = $2 WHERE id = $1", {id, now});
}

void lockCode(store::Connection& c, const std::string& id) {
  c.exec("UPDATE otp_codes SET locked = 1 WHERE id = $1", {id});
}

bool spendEmailToken(store::Connection& c, const std::string& jti, std::int64_t now) {
  // Only the first insert of a jti affects a row; a repeat hits ON CONFLICT and affects 0.
  return c.exec("INSERT INTO used_email_tokens (jti, used_at) VALUES ($1, $2) ON CONFLICT (jti) DO NOTHING", {jti, now})
             .affected == 1;
}

void deleteOldCodes(store::Connection& c, std::int64_t before, std::int64_t spentBefore) {
  // Codes are removed by creation time and spent-token records by use time, each with its own
  // cutoff.
  c.exec("DELETE FROM otp_codes WHERE created_at < $1", {before});
  c.exec("DELETE FROM used_email_tokens WHERE used_at < $1", {spentBefore});
}

}  // namespace zelvo::server::accounts
