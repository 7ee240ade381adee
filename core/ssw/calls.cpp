#include "ssw/calls.hpp"

#include <functional>
#include <unordered_map>

#include "ssw/checks.hpp"
#include "ssw/facts.hpp"
#include "ssw/lane.hpp"
#include "ssw/licenses.hpp"
#include "ssw/prep.hpp"
#include "ssw/sheet.hpp"
#include "ssw/stay.hpp"
#include "ssw/track.hpp"

namespace zelvo::ssw {
namespace {

const Value& arg(const Value& args, std::size_t i) {
  static const Value kNull;
  return args.isArray() && i < args.items().size() ? args.items()[i] : kNull;
}

using Handler = std::function<Value(const Value&)>;

// A rule over merged facts and "today".
template <typename Rule>
Handler onFacts(Rule rule) {
  return [rule](const Value& a) {
    const Value facts = mergeFacts(arg(a, 0));
    return rule(facts, referenceDay(facts, arg(a, 1)), arg(a, 1));
  };
}

Value strings(const std::vector<std::string>& xs) {
  Value out = Value::array();
  for (const auto& x : xs) out.push(x);
  return out;
}

const std::unordered_map<std::string_view, Handler>& handlers() {
  static const std::unordered_map<std::string_view, Handler> table = {
      {"sswTokyoDate",
       [](const Value& a) {
         const auto ms = numberOf(&arg(a, 0));
         return Value(formatDate(tokyoDayAtMillis(static_cast<std::int64_t>(ms.value_or(0)))));
       }},
      {"mergeSswFacts", [](const Value& a) { return mergeFacts(arg(a, 0)); }},
      {"sanitizeSswFacts",
       [](const Value& a) {
         Sanitized s = sanitizeFacts(arg(a, 0));
         Value out = Value::object();
         out.set("record", std::move(s.record));
         out.set("strippedProhibitedFields", strings(s.strippedProhibitedFields));
         return out;
       }},
      {"normalizeLicenseId", [](const Value& a) { return Value(normalizeLicenseId(textOf(&arg(a, 0)))); }},
      {"normalizeLicenseIds", [](const Value& a) { return strings(normalizeLicenseIds(arg(a, 0))); }},
      {"normalizeCertificateId", [](const Value& a) { return Value(normalizeCertificateId(textOf(&arg(a, 0)))); }},
      {"normalizeCertificateIds",
       [](const Value& a) {
         std::vector<std::string> out;
         if (arg(a, 0).isArray())
           for (const auto& v : arg(a, 0).items())
             if (auto id = normalizeCertificateId(textOf(&v));
                 !id.empty() && std::find(out.begin(), out.end(), id) == out.end())
               out.push_back(id);
         return strings(out);
       }},
      {"inferLicenseClass", [](const Value& a) { return Value(inferLicenseClass(mergeFacts(arg(a, 0)))); }},
      {"inferLicenseCategory", [](const Value& a) { return Value(inferLicenseCategory(mergeFacts(arg(a, 0)))); }},
      {"computeGaimenStay",
       onFacts([](const Value& f, Day today, const Value&) { return computeGaimenStay(f, today); })},
      {"computeGaimenStayLegacy",
       onFacts([](const Value& f, Day today, const Value&) { return computeGaimenStayLegacy(f, today); })},
      {"computeDrivingExperience",
       onFacts([](const Value& f, Day today, const Value&) { return computeDrivingExperience(f, today); })},
      {"computeAgeRules", onFacts([](const Value& f, Day today, const Value&) { return computeAgeRules(f, today); })},
      {"computeSectorExamValidity",
       onFacts([](const Value& f, Day today, const Value&) { return computeSectorExamValidity(f, today); })},
      {"evaluateJapaneseRequirement", onFacts([](const Value& f, Day today, const Value& o) {
         return evaluateJapaneseRequirement(f, sectorOf(f, o), today);
       })},
      {"classifyCandidateTrack", [](const Value& a) { return classifyCandidateTrack(arg(a, 0), arg(a, 1)); }},
      // A whole candidate list against one set of options (agency and company lists).
      {"classifyCandidateTracks",
       [](const Value& a) {
         Value out = Value::array();
         if (arg(a, 0).isArray())
           for (const auto& facts : arg(a, 0).items()) out.push(classifyCandidateTrack(facts, arg(a, 1)));
         return out;
       }},
      {"classifySswLane", [](const Value& a) { return classifySswLane(arg(a, 0), arg(a, 1)); }},
      {"buildFactualSheet", [](const Value& a) { return buildFactualSheet(arg(a, 0), arg(a, 1)); }},
      {"normalizeTrack", [](const Value& a) { return Value(normalizeTrack(textOf(&arg(a, 0)))); }},
      {"listingAcceptsTrack", [](const Value& a) { return Value(listingAcceptsTrack(arg(a, 0), textOf(&arg(a, 1)))); }},
      {"scoreGaimenQuiz", [](const Value& a) { return scoreGaimenQuiz(arg(a, 0)); }},
      {"normalizePrepItems", [](const Value& a) { return normalizePrepItems(arg(a, 0), arg(a, 1)); }},
      {"hasThirdPartyConsent", [](const Value& a) { return Value(hasThirdPartyConsent(mergeFacts(arg(a, 0)))); }},
  };
  return table;
}

}  // namespace

std::optional<Value> call(std::string_view fn, const Value& args) {
  const auto& table = handlers();
  auto it = table.find(fn);
  if (it == table.end()) return std::nullopt;
  return it->second(args);
}

std::vector<std::string_view> functionNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, handler] : handlers()) names.push_back(name);
  return names;
}

}  // namespace zelvo::ssw
