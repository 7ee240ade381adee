/*
 * Copies an application's note object for one side, leaving out the other side's private keys; a
 * non-object gives an empty object.
 */
#include "listings/application_meta.hpp"

#include <algorithm>
#include <array>

namespace zelvo::listings {
namespace {

constexpr std::array<std::string_view, 3> kCompanyOnly = {"rating", "hrNote", "tags"};
constexpr std::array<std::string_view, 2> kDriverOnly = {"driverPersonalMemo", "lastQuickReply"};

bool among(std::string_view key, const auto& list) { return std::find(list.begin(), list.end(), key) != list.end(); }

}  // namespace

json::Value interviewMetaForSide(const json::Value& meta, std::string_view side) {
  json::Value out = json::Value::object();
  if (!meta.isObject()) return out;
  // A side that is neither "company" nor "driver", an empty one included, drops both lists and
  // keeps only keys on neither.
  const bool company = side == "company", driver = side == "driver";
  for (const auto& [key, value] : meta.members()) {
    if (among(key, kCompanyOnly) && !company) continue;
    if (among(key, kDriverOnly) && !driver) continue;
    out.set(key, value);
  }
  return out;
}

}  // namespace zelvo::listings
