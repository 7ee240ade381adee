/*
 * Dispatches engine calls by function name. Each handler reads its arguments by position from a
 * JSON array and returns a JSON result. Names missing from the local table fall through to
 * publishingCall, and functionNames lists both sets.
 */
#include "listings/calls.hpp"

#include <cmath>
#include <functional>
#include <unordered_map>

#include "listings/feed_rules.hpp"
#include "listings/feed_search.hpp"
#include "listings/prefecture_text.hpp"
#include "listings/publishing_calls.hpp"
#include "listings/salary.hpp"
#include "listings/status.hpp"
#include "listings/validate.hpp"
#include "places/language.hpp"

namespace zelvo::listings {
namespace {

using json::Value;

// Missing positions and a non-array argument list give a shared null value, so handlers can read
// any index without bounds checks.
const Value& arg(const Value& args, std::size_t i) {
  static const Value kNull;
  return args.isArray() && i < args.items().size() ? args.items()[i] : kNull;
}
// Non-string arguments read as an empty view.
std::string_view str(const Value& args, std::size_t i) {
  const Value& v = arg(args, i);
  return v.isString() ? std::string_view(v.asString()) : std::string_view();
}

// The record defaults come from arguments 1 and 2, after the payload at 0.
NewRecordDefaults defaultsFrom(const Value& args) { return {std::string(str(args, 1)), std::string(str(args, 2))}; }

// Maps f over a list; a non-array gives an empty array rather than failing.
template <typename F>
Value overList(const Value& list, F&& f) {
  Value out = Value::array();
  if (list.isArray())
    for (const auto& item : list.items()) out.push(f(item));
  return out;
}

using Handler = std::function<Value(const Value&)>;

const std::unordered_map<std::string_view, Handler>& handlers() {
  // Built once on first use as a function-local static and never changed after.
  static const std::unordered_map<std::string_view, Handler> table = {
      {"parseSalaryAmount",
       [](const Value& a) {
         const Value& t = arg(a, 0);
         // A number is first rounded to an integer's text, so 250000.4 is parsed as "250000";
         // other kinds become empty text.
         const std::string text = t.isString()   ? t.asString()
                                  : t.isNumber() ? std::to_string(std::llround(t.asNumber()))
                                                 : "";
         // Any mode other than "price", a missing one included, reads as AmountMode::Feed.
         const auto mode = str(a, 1) == "price" ? AmountMode::Price : AmountMode::Feed;
         return Value(static_cast<double>(parseSalaryAmount(text, mode)));
       }},
      {"monthlySalaryEquivalent",
       [](const Value& a) { return Value(static_cast<double>(monthlySalaryEquivalent(arg(a, 0)))); }},
      {"monthlySalaryEquivalents",
       [](const Value& a) {
         // One monthly equivalent per job, in list order.
         return overList(arg(a, 0),
                         [](const Value& job) { return Value(static_cast<double>(monthlySalaryEquivalent(job))); });
       }},
      {"prefectureFromText", [](const Value& a) { return Value(prefectureFromText(str(a, 0))); }},
      {"prefecturesFromText",
       [](const Value& a) {
         return overList(arg(a, 0),
                         [](const Value& t) { return Value(prefectureFromText(t.isString() ? t.asString() : "")); });
       }},
      {"jobStartHour",
       [](const Value& a) {
         const auto h = jobStartHour(arg(a, 0));
         // A job with no start hour gives JSON null.
         return h ? Value(*h) : Value();
       }},
      {"canonicalLicence", [](const Value& a) { return Value(canonicalLicence(str(a, 0))); }},
      {"matchesFeature", [](const Value& a) { return Value(matchesFeature(arg(a, 0), str(a, 1))); }},
      {"matchesBenefit", [](const Value& a) { return Value(matchesBenefit(arg(a, 0), str(a, 1))); }},
      {"requiredJapaneseLevel", [](const Value& a) { return Value(requiredJapaneseLevel(arg(a, 0))); }},
      // The feed's text filters over a whole list at once: the indices of the jobs that pass.
      {"filterFeedCriteria",
       [](const Value& a) {
         // Criteria are parsed once and applied to every job; indices are pushed as numbers
         // because Value stores numbers as double.
         const FeedCriteria criteria = parseFeedCriteria(arg(a, 1));
         Value out = Value::array();
         const Value& jobs = arg(a, 0);
         if (jobs.isArray())
           for (std::size_t i = 0; i < jobs.items().size(); ++i)
             if (matchesFeedCriteria(jobs.items()[i], criteria)) out.push(Value(static_cast<double>(i)));
         return out;
       }},
      {"feedSearchHaystack",
       [](const Value& a) { return Value(feedSearchHaystack(arg(a, 0), places::normalizeLanguage(str(a, 1)))); }},
      {"feedSearchHaystacks",
       [](const Value& a) {
         const auto lang = places::normalizeLanguage(str(a, 1));
         return overList(arg(a, 0), [lang](const Value& job) { return Value(feedSearchHaystack(job, lang)); });
       }},
      // The feed's search over a list: the indices of the jobs every word of the query finds.
      {"matchFeedSearch",
       [](const Value& a) {
         // The language is normalised once for the whole list; argument 1 is the query.
         const auto lang = places::normalizeLanguage(str(a, 2));
         Value out = Value::array();
         const Value& jobs = arg(a, 0);
         if (jobs.isArray())
           for (std::size_t i = 0; i < jobs.items().size(); ++i)
             if (matchesFeedSearch(jobs.items()[i], str(a, 1), lang)) out.push(Value(static_cast<double>(i)));
         return out;
       }},
      {"isDemoRecord", [](const Value& a) { return Value(isDemoRecord(arg(a, 0))); }},
      {"isInactiveListing", [](const Value& a) { return Value(isInactiveListing(arg(a, 0))); }},
      {"validateJobPayload", [](const Value& a) { return validateJobPayload(arg(a, 0), defaultsFrom(a)); }},
      {"validateSchoolPayload", [](const Value& a) { return validateSchoolPayload(arg(a, 0), defaultsFrom(a)); }},
  };
  return table;
}

}  // namespace

std::optional<Value> call(std::string_view fn, const Value& args) {
  const auto& table = handlers();
  // The local table is checked first; only unknown names reach publishingCall, whose result is
  // returned as given.
  const auto it = table.find(fn);
  if (it == table.end()) return publishingCall(fn, args);
  return it->second(args);
}

std::vector<std::string_view> functionNames() {
  std::vector<std::string_view> names;
  // The order follows the unordered map and is unspecified; the publishing names come after.
  for (const auto& [name, handler] : handlers()) names.push_back(name);
  for (auto name : publishingFunctionNames()) names.push_back(name);
  return names;
}

}  // namespace zelvo::listings
