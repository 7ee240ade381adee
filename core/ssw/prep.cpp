/*
 * Implements three small preparation rules: scoring the ten-question conversion quiz against a
 * fixed key, building the deduplicated list of missing preparation items, and deciding third-party
 * sharing consent from several possible flags. Each function stands alone and reads its JSON input
 * through the facts helpers.
 */
#include "ssw/prep.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ssw/facts.hpp"

namespace zelvo::ssw {

Value scoreGaimenQuiz(const Value& answers) {
  // Q1 false, Q2 true, Q3 false, Q4 true, Q5 false, Q6 true, Q7 true, Q8 false, Q9 true, Q10 true.
  static constexpr bool kKey[] = {false, true, false, true, false, true, true, false, true, true};
  int answered = 0, correct = 0;
  Value results = Value::array();
  for (int i = 0; i < 10; ++i) {
    const std::string id = "GK-Q" + std::to_string(i + 1);
    const Value* a = field(answers, id);
    // Only a JSON boolean counts as an answer; a string such as "true" is neither answered nor
    // correct.
    const bool given = a && a->isBool();
    const bool right = given && a->asBool() == kKey[i];
    answered += given;
    correct += right;
    Value r = Value::object();
    r.set("id", id);
    r.set("answered", given);
    r.set("correct", right);
    results.push(std::move(r));
  }
  // Accuracy is measured over all ten questions, not over the answered ones.
  const double accuracy = std::round(100.0 * correct / 10);
  Value out = Value::object();
  out.set("total", 10);
  out.set("answered", answered);
  out.set("correct", correct);
  out.set("accuracyPercent", accuracy);
  out.set("equivalentScore", std::round(50.0 * correct / 10));
  out.set("maxScore", 50);
  out.set("requiredScore", 45);
  out.set("requiredPercent", 90);
  // Passing needs all ten answered and at least 9 correct: 9 gives 90 percent and an equivalent
  // score of 45 of 50, while 8 gives 80 and fails.
  out.set("passed", answered == 10 && accuracy >= 90);
  out.set("ruleId", "NPA-GAIMEN-012");
  out.set("results", std::move(results));
  return out;
}

Value normalizePrepItems(const Value& items, const Value& readiness) {
  std::vector<std::string> out;
  auto add = [&](std::string item) {
    if (item.empty() || std::find(out.begin(), out.end(), item) != out.end()) return;
    out.push_back(std::move(item));
  };
  // An empty or non-array list falls back to the three default items. Entries that are neither
  // string nor number become empty text, and add drops them.
  if (items.isArray() && !items.items().empty()) {
    for (const auto& v : items.items()) {
      std::string item = upperAscii(textOf(&v));
      if (item == "SSW_CLASSNK_EXAM") item = "SSW_EXAM";
      else if (item == "LICENSE_OR_90DAY_STAY") item = "STAY_90_DAYS";
      add(std::move(item));
    }
  } else {
    for (const char* item : {"SSW_EXAM", "JAPANESE_N4_OR_JFT", "STAY_90_DAYS"}) add(item);
  }
  if (readiness.isObject() && !truthy(field(readiness, "hasTenkoVideo"))) add("TENKO_VIDEO");
  Value list = Value::array();
  for (auto& item : out) list.push(item);
  return list;
}

bool hasThirdPartyConsent(const Value& facts) {
  std::vector<const Value*> flags = {field(facts, "thirdPartySharingConsentGranted"),
                                     field(facts, "consentThirdPartyVisaExport")};
  if (const Value* consents = field(facts, "sswConsents"); consents && consents->isObject()) {
    flags.push_back(field(*consents, "thirdPartyVisaExport"));
    flags.push_back(field(*consents, "thirdPartySharingConsentGranted"));
  }
  const bool granted =
      std::any_of(flags.begin(), flags.end(), [](const Value* v) { return v && v->isBool() && v->asBool(); });
  // A literal false in any flag refuses consent even when another flag is true. Granting needs a
  // literal true, so "yes" or 1 does not count.
  const bool refused = std::any_of(flags.begin(), flags.end(), isFalse);
  return granted && !refused;
}

}  // namespace zelvo::ssw
