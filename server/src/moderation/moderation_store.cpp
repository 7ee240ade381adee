#include "moderation/moderation_store.hpp"

#include "util/crypto.hpp"

namespace zelvo::server::moderation {
namespace {

constexpr std::string_view kReportReasons[] = {"spam", "fraud", "wrong_info", "offensive", "illegal", "other"};

Block blockFromRow(const store::Row& row) {
  return {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.integer(5)};
}

std::optional<Block> findBlock(store::Connection& c, const Block& b) {
  const auto r = c.exec("SELECT id, user_id, target_type, target_id, reason, created_at FROM blocks"
                        " WHERE user_id = $1 AND target_type = $2 AND target_id = $3",
                        {b.userId, b.targetType, b.targetId});
  if (r.empty()) return std::nullopt;
  return blockFromRow(r.rows.front());
}

}  // namespace

const std::vector<std::string_view>& schemaStatements() {
  static const std::vector<std::string_view> statements = {
      // Reports outlive the reporter's account: they are the operators' record of what was flagged.
      R"(CREATE TABLE reports (
           id TEXT PRIMARY KEY,
           reporter_id TEXT NOT NULL,
           target_type TEXT NOT NULL,
           target_id TEXT NOT NULL,
           reason TEXT NOT NULL,
           note TEXT NOT NULL DEFAULT '',
           created_at BIGINT NOT NULL))",
      "CREATE INDEX reports_by_target ON reports(target_type, target_id, created_at)",
      R"(CREATE TABLE blocks (
           id TEXT PRIMARY KEY,
           user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
           target_type TEXT NOT NULL,
           target_id TEXT NOT NULL,
           reason TEXT NOT NULL,
           created_at BIGINT NOT NULL,
           UNIQUE (user_id, target_type, target_id)))",
  };
  return statements;
}

bool isReportReason(std::string_view reason) {
  for (auto r : kReportReasons)
    if (r == reason) return true;
  return false;
}

bool isBlockReason(std::string_view reason) { return reason == "user_block" || isReportReason(reason); }

bool isTargetType(std::string_view type) {
  if (type.empty() || type.size() > 32) return false;
  for (char ch : type)
    if (!((ch >= 'a' && ch <= 'z') || ch == '_')) return false;
  return true;
}

void insertReport(store::Connection& c, const Report& r) {
  c.exec("INSERT INTO reports (id, reporter_id, target_type, target_id, reason, note, created_at)"
         " VALUES ($1, $2, $3, $4, $5, $6, $7)",
         {"rep_" + crypto::randomHex(12), r.reporterId, r.targetType, r.targetId, r.reason, r.note, r.createdAt});
}

Block saveBlock(store::Connection& c, Block b) {
  if (auto existing = findBlock(c, b)) {
    c.exec("UPDATE blocks SET reason = $2 WHERE id = $1", {existing->id, b.reason});
    existing->reason = b.reason;
    return *existing;
  }
  b.id = "blk_" + crypto::randomHex(12);
  c.exec("INSERT INTO blocks (id, user_id, target_type, target_id, reason, created_at) VALUES ($1, $2, $3, $4, $5, $6)",
         {b.id, b.userId, b.targetType, b.targetId, b.reason, b.createdAt});
  return b;
}

std::int64_t removeBlock(store::Connection& c, const std::string& userId, const std::string& targetType,
                         const std::string& targetId) {
  if (targetType.empty())
    return c.exec("DELETE FROM blocks WHERE user_id = $1 AND target_id = $2", {userId, targetId}).affected;
  return c
      .exec("DELETE FROM blocks WHERE user_id = $1 AND target_type = $2 AND target_id = $3",
            {userId, targetType, targetId})
      .affected;
}

std::vector<Block> listBlocks(store::Connection& c, const std::string& userId) {
  std::vector<Block> out;
  for (const auto& row : c.exec("SELECT id, user_id, target_type, target_id, reason, created_at FROM blocks"
                                " WHERE user_id = $1 ORDER BY created_at DESC, id",
                                {userId})
                             .rows)
    out.push_back(blockFromRow(row));
  return out;
}

}  // namespace zelvo::server::moderation
