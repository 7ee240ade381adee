// Schema history. Each entry runs once, in order, inside a transaction; a released entry is never edited
// (add a new one instead), so every database, old or new, ends at the same schema.
#include <array>

#include "applications/application_store.hpp"
#include "applications/pipeline_store.hpp"
#include "listings/listing_store.hpp"
#include "moderation/moderation_store.hpp"
#include "store/database.hpp"
#include "store/migrations.hpp"
#include "study/progress_store.hpp"
#include "util/clock.hpp"

namespace zelvo::server::store {

// server/tests/migration_history_test.cpp holds each released entry's name and a checksum of its text.
const std::vector<Migration>& schemaHistory() {
  // C++ initialises this static exactly once, even when several threads call at the same time.
  static const std::vector<Migration> all = {
      {1,
       "accounts",
       {
           R"(CREATE TABLE users (
                id TEXT PRIMARY KEY,
                email TEXT NOT NULL UNIQUE,
                password_hash TEXT NOT NULL,
                role TEXT NOT NULL,
                company_type TEXT,
                full_name TEXT NOT NULL DEFAULT '',
                company_name TEXT NOT NULL DEFAULT '',
                phone TEXT NOT NULL DEFAULT '',
                avatar TEXT NOT NULL DEFAULT '',
                profile_data TEXT NOT NULL DEFAULT '{}',
                agency_profile TEXT,
                consents TEXT NOT NULL DEFAULT '{}',
                verification_status TEXT NOT NULL DEFAULT 'none',
                verification_requested_at BIGINT,
                verification_decided_at BIGINT,
                license TEXT,
                license_photo TEXT,
                status TEXT NOT NULL DEFAULT 'active',
                suspended_until BIGINT,
                suspension_reason TEXT,
                delete_at BIGINT,
                delete_reason TEXT,
                created_at BIGINT NOT NULL,
                updated_at BIGINT NOT NULL))",
           R"(CREATE TABLE sessions (
                id TEXT PRIMARY KEY,
                user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
                refresh_hash TEXT NOT NULL UNIQUE,
                previous_hash TEXT,
                previous_valid_until BIGINT NOT NULL DEFAULT 0,
                refresh_expires_at BIGINT NOT NULL,
                device_id TEXT NOT NULL DEFAULT '',
                platform TEXT NOT NULL DEFAULT '',
                app_version TEXT NOT NULL DEFAULT '',
                device_name TEXT NOT NULL DEFAULT '',
                created_at BIGINT NOT NULL,
                last_seen_at BIGINT NOT NULL,
                revoked_at BIGINT,
                revoke_code TEXT))",
           "CREATE INDEX sessions_by_user ON sessions(user_id)",
           R"(CREATE TABLE rotated_refresh_tokens (
                hash TEXT PRIMARY KEY,
                session_id TEXT NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,
                rotated_at BIGINT NOT NULL))",
           "CREATE INDEX rotated_by_session ON rotated_refresh_tokens(session_id)",
           R"(CREATE TABLE otp_codes (
                id TEXT PRIMARY KEY,
                email TEXT NOT NULL,
                code_hash TEXT NOT NULL,
                created_at BIGINT NOT NULL,
                expires_at BIGINT NOT NULL,
                attempts INTEGER NOT NULL DEFAULT 0,
                locked INTEGER NOT NULL DEFAULT 0,
                consumed_at BIGINT))",
           "CREATE INDEX otp_by_email ON otp_codes(email, created_at)",
           "CREATE INDEX otp_by_time ON otp_codes(created_at)",
           R"(CREATE TABLE used_email_tokens (
                jti TEXT PRIMARY KEY,
                used_at BIGINT NOT NULL))",
           R"(CREATE TABLE audit_log (
                id TEXT PRIMARY KEY,
                at BIGINT NOT NULL,
                actor TEXT NOT NULL,
                user_id TEXT,
                action TEXT NOT NULL,
                detail TEXT NOT NULL DEFAULT ''))",
       }},
      {2, "listings", listings::schemaStatements()},
      {3, "listing_place_index", listings::placeIndexStatements()},
      {4, "applications", applications::schemaStatements()},
      {5, "moderation", moderation::schemaStatements()},
      {6, "study_progress", study::schemaStatements()},
      {7, "listing_expiry", listings::expiryStatements()},
      {8, "application_pipeline", applications::pipelineStatements()},
  };
  // The order in the vector is the order of application. Versions 2 to 8 take their statements
  // from the stores that own those tables.
  return all;
}

// Brings a database up to the last entry, running each migration in its own transaction. If one
// fails, only that entry rolls back: its version stays unrecorded, the exception stops the loop,
// and the entries before it stay applied. A rerun resumes at the failed entry.
void migrate(Database& db) {
  // Created outside any transaction and with IF NOT EXISTS, so it can run on every start. It must
  // exist before the first version check.
  db.exec("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)");
  for (const auto& m : schemaHistory()) {
    db.transaction([&](Connection& c) {
      // Several server instances may start together against one PostgreSQL database.
      if (db.engine() == "postgresql") c.exec("SELECT pg_advisory_xact_lock(7317001)");
      if (!c.exec("SELECT version FROM schema_migrations WHERE version = $1", {std::int64_t{m.version}}).empty())
        return;
      // Statements run in list order, and if any one throws, the whole entry rolls back.
      for (auto sql : m.statements) c.exec(sql);
      // The version is recorded in the same transaction as the statements, so it is marked applied
      // only if all of them committed.
      c.exec("INSERT INTO schema_migrations (version, applied_at) VALUES ($1, $2)", {std::int64_t{m.version}, nowMs()});
    });
  }
}

}  // namespace zelvo::server::store
