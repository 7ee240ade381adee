#include "listings/listing_record.hpp"

#include "util/clock.hpp"
#include "util/crypto.hpp"

namespace zelvo::server::listings {
namespace {

using json::Value;

// Fields a client may not set on its own listings: who owns it, whether it is verified, and the times
// the server keeps. Verification is not stored at all: answers take it from the author's account.
constexpr std::string_view kServerFields[] = {"authorId",
                                              "ownerId",
                                              "companyId",
                                              "author_id",
                                              "owner_id",
                                              "company_id",
                                              "verified",
                                              "authorVerified",
                                              "authorVerifiedAt",
                                              "verifiedAt",
                                              "isContractVerified",
                                              "companyVerified",
                                              "verificationStatus",
                                              "corporateNumberVerified",
                                              "registryChecked",
                                              "isMine",
                                              "publishedAt",
                                              "published_at",
                                              "updatedAt",
                                              "deletedAt",
                                              "deleted",
                                              "moderation"};

std::string base36(std::uint64_t v, std::size_t width) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string out;
  for (std::size_t i = 0; i < width; ++i) {
    out.insert(out.begin(), kDigits[v % 36]);
    v /= 36;
  }
  return out;
}

Value without(const Value& record, std::initializer_list<std::string_view> extra = {}) {
  Value out = Value::object();
  for (const auto& [key, value] : record.members()) {
    bool drop = false;
    for (auto f : kServerFields) drop = drop || key == f;
    for (auto f : extra) drop = drop || key == f;
    if (!drop) out.set(key, value);
  }
  return out;
}

}  // namespace

std::string newListingId(Kind kind, std::int64_t now) {
  const std::string random = crypto::randomHex(8);
  const std::uint64_t v = std::stoull(random, nullptr, 16);
  return std::string(kind == Kind::Job ? "job_" : "school_") + std::to_string(now) + "_" + base36(v, 6);
}

Value composeRecord(Kind kind, const Value& payload, const Value& validated, const accounts::User& author,
                    const Value* previous, std::int64_t now) {
  Value record = previous ? without(*previous) : Value::object();
  const Value sent = without(payload);
  for (const auto& [key, value] : sent.members()) record.set(key, value);

  const Value* data = validated.find("data");
  if (data && data->isObject()) {
    for (const auto& [key, value] : data->members()) {
      // A salary written as text stays as the company wrote it. The validator's bounds are only its
      // first numbers ("月給30万円" gives 30), so they are not stored as minSalary: the salary rules read
      // the text itself.
      if (key == "salary" && kind == Kind::Job) {
        const Value* raw = payload.find("salary");
        if (raw && raw->isString() && !raw->asString().empty()) continue;
      }
      // A school's courses as sent, when it sent some.
      if (key == "courses" && kind == Kind::School) {
        const Value* raw = payload.find("courses");
        if (raw && raw->isArray() && !raw->items().empty()) continue;
      }
      record.set(key, value);
    }
  }

  record.set("authorId", author.id);
  record.set("ownerId", author.id);
  record.set("companyId", author.id);
  if (kind == Kind::Job && author.role == "agency") record.set("postedByRole", "agency");
  if (record.str("status").empty()) record.set("status", "active");

  const std::string nowIso = isoTime(now);
  const Value* published = previous ? previous->find("publishedAt") : nullptr;
  record.set("publishedAt", published && published->isString() ? *published : Value(nowIso));
  record.set("updatedAt", nowIso);
  return record;
}

}  // namespace zelvo::server::listings
