#pragma once
// Reports of listings or accounts for the operators, and each user's own block list (kept on the
// server so it follows the user to another device).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.hpp"

namespace zelvo::server::moderation {

// Schema of the report and block tables, for the migration list.
const std::vector<std::string_view>& schemaStatements();

// spam, fraud, wrong_info, offensive, illegal, other.
bool isReportReason(std::string_view reason);
// A report reason, or "user_block" for a block made without a report.
bool isBlockReason(std::string_view reason);
// Lower-case letters and "_", 1 to 32 characters ("job", "school", "user", "any" …).
bool isTargetType(std::string_view type);

struct Report {
  std::string reporterId, targetType, targetId, reason, note;
  std::int64_t createdAt = 0;
};
void insertReport(store::Connection& c, const Report& report);

struct Block {
  std::string id, userId, targetType, targetId, reason;
  std::int64_t createdAt = 0;
};
// Adds the block or, when the user already blocks the target, updates its reason; the stored block.
Block saveBlock(store::Connection& c, Block block);
// Removes the user's block of the target (of any type when `targetType` is empty); the number removed.
std::int64_t removeBlock(store::Connection& c, const std::string& userId, const std::string& targetType,
                         const std::string& targetId);
std::vector<Block> listBlocks(store::Connection& c, const std::string& userId);

}  // namespace zelvo::server::moderation
