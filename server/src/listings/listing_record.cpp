#include "listings/listing_record.hpp"

#include "util/clock.hpp"
#include "util/crypto.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::listings {
namespace {

using nlohmann::json;

// Fields a client may not set on its own listings: who owns it, whether it is verified, and the times
// the server keeps. Verification is not stored at all: answers take it from the author's account.
constexpr const char* kServerFields[] = {"authorId",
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

json withoutServerFields(json record) {
  if (!record.is_object()) return json::object();
  for (const char* key : kServerFields) record.erase(key);
  return record;
}

}  // namespace

std::string newListingId(Kind kind, std::int64_t now) {
  const std::string random = crypto::randomHex(8);
  const std::uint64_t v = std::stoull(random, nullptr, 16);
  return std::string(kind == Kind::Job ? "job_" : "school_") + std::to_string(now) + "_" + base36(v, 6);
}

json composeRecord(Kind kind, const json& payload, const json& validated, const accounts::User& author,
                   const json* previous, std::int64_t now) {
  json record = previous ? withoutServerFields(*previous) : json::object();
  json sent = withoutServerFields(payload);
  for (auto& [key, value] : sent.items()) record[key] = std::move(value);

  const json* data = memberOf(validated, "data");
  if (data && data->is_object()) {
    for (const auto& [key, value] : data->items()) {
      // A salary written as text stays as the company wrote it. The validator's bounds are only its
      // first numbers ("月給30万円" gives 30), so they are not stored as minSalary: the salary rules read
      // the text itself.
      if (key == "salary" && kind == Kind::Job) {
        if (!textField(payload, "salary").empty()) continue;
      }
      // A school's courses as sent, when it sent some.
      if (key == "courses" && kind == Kind::School) {
        const json* raw = memberOf(payload, "courses");
        if (raw && raw->is_array() && !raw->empty()) continue;
      }
      record[key] = value;
    }
  }

  record["authorId"] = author.id;
  record["ownerId"] = author.id;
  record["companyId"] = author.id;
  if (kind == Kind::Job && author.role == "agency") record["postedByRole"] = "agency";
  if (textField(record, "status").empty()) record["status"] = "active";

  const std::string nowIso = isoTime(now);
  const json* published = previous ? memberOf(*previous, "publishedAt") : nullptr;
  record["publishedAt"] = published && published->is_string() ? *published : json(nowIso);
  record["updatedAt"] = nowIso;
  return record;
}

}  // namespace zelvo::server::listings
