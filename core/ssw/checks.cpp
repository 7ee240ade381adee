#include "ssw/checks.hpp"

#include <cmath>

#include "ssw/facts.hpp"
#include "ssw/licenses.hpp"

namespace zelvo::ssw {

Day cefrSwitchDay() { return dayFromCivil(2027, 4, 1); }

Value computeDrivingExperience(const Value& facts, Day today) {
  Value out = Value::object();
  const std::string category = inferLicenseCategory(facts);
  const auto first = dateOf(facts, {"originalLicenseIssueDate", "firstLicenseIssueDate"});
  const auto issued = first ? first : dateOf(facts, {"foreignLicenseIssueDate", "licenseIssueDate"});
  const double suspended = std::max(0.0, std::floor(numberOf(field(facts, "suspendedDays")).value_or(0)));
  out.set("licenseCategory", category);
  out.set("firstIssueDate", issued ? Value(formatDate(*issued)) : Value());
  out.set("suspendedDays", suspended);
  std::string status;
  double net = 0;
  if (category == "motorcycle_or_moped_only") status = "EXCLUDED_LICENSE_CATEGORY";
  else if (!issued) status = "NOT_PROVIDED";
  else {
    status = "CALCULATED";
    net = std::max(0.0, static_cast<double>(today - *issued) - suspended);
  }
  const long n = static_cast<long>(net);
  const int years = static_cast<int>(n / 365);
  const int months = std::min(11, static_cast<int>(std::floor(static_cast<double>(n % 365) / 30.4375)));
  out.set("status", status);
  out.set("netDays", net);
  out.set("years", years);
  out.set("months", months);
  out.set("textJa", std::to_string(years) + "年" + std::to_string(months) + "ヶ月（通算" + std::to_string(n) + "日）");
  out.set("meetsMediumRequirement", n >= 730);
  out.set("meetsLargeOrClass2Requirement", n >= 1095);
  return out;
}

Value computeAgeRules(const Value& facts, Day today) {
  Value out = Value::object();
  const auto birth = dateOf(facts, {"birthDate"});
  const bool training = truthy(field(facts, "hasSpecialTraining19"));
  if (!birth || *birth > today) {
    out.set("status", "NOT_PROVIDED");
    out.set("years", Value());
    out.set("months", Value());
    for (auto key : {"canSitSectorExam", "canEnterAsSsw", "canTakeMediumLicense", "canTakeLargeOrClass2License"})
      out.set(key, false);
    return out;
  }
  const Age age = ageOn(*birth, today);
  out.set("status", "CALCULATED");
  out.set("years", age.years);
  out.set("months", age.months);
  out.set("canSitSectorExam", age.years >= 17);
  out.set("canEnterAsSsw", age.years >= 18);
  out.set("canTakeMediumLicense", age.years >= 20 || (training && age.years >= 19));
  out.set("canTakeLargeOrClass2License", age.years >= 21 || (training && age.years >= 19));
  return out;
}

Value computeSectorExamValidity(const Value& facts, Day today) {
  Value out = Value::object();
  const std::string given = firstText(facts, {"classNkPassDate", "sswExamPassDate"});
  std::optional<Day> pass;
  if (!given.empty()) pass = parseDate(given);
  out.set("validityMonths", 120);
  if (!pass) {
    out.set("status", "NOT_PROVIDED");
    out.set("valid", false);
    out.set("passDate", Value());
    out.set("expiryDate", Value());
    return out;
  }
  const Day expiry = addMonths(*pass, 120).day;
  out.set("passDate", formatDate(*pass));
  out.set("expiryDate", formatDate(expiry));
  const char* status = *pass > today ? "FUTURE_PASS_DATE" : today > expiry ? "EXPIRED" : "VALID";
  out.set("status", status);
  out.set("valid", std::string_view(status) == "VALID");
  return out;
}

std::string jlptLevelOf(const Value& facts) {
  std::string raw = firstText(facts, {"jlptLevel"});
  if (raw.empty())
    if (const Value* status = field(facts, "jlptStatus"); status && status->isObject())
      raw = firstText(*status, {"level"});
  if (raw.empty()) raw = firstText(facts, {"japaneseExam"});
  const std::string up = upperAscii(raw);
  for (const char* level : {"N1", "N2", "N3", "N4", "N5"})
    if (contains(up, level)) return level;
  return "NONE";
}

int jlptRank(const Value& facts) {
  const std::string level = jlptLevelOf(facts);
  return level == "NONE" ? 0 : 6 - (level[1] - '0');
}

bool hasJftBasic(const Value& facts) {
  if (anyTruthy(facts, {"hasJftBasic", "jftBasicPass", "jftBasicPassed"})) return true;
  if (const Value* status = field(facts, "jlptStatus");
      status && status->isObject() && truthy(field(*status, "jftBasic")))
    return true;
  return contains(upperAscii(firstText(facts, {"japaneseExam"})), "JFT");
}

bool hasValidSectorExam(const Value& facts, Day today) {
  const std::string given = firstText(facts, {"classNkPassDate", "sswExamPassDate"});
  if (!given.empty() && parseDate(given)) {
    const Value v = computeSectorExamValidity(facts, today);
    return v.find("valid")->asBool();
  }
  return anyTruthy(facts, {"hasClassNkPass", "sswSectorExamPassed", "sswExamPassed", "passedSswSectorExam"}) ||
         !firstText(facts, {"classNkCertNumber"}).empty();
}

Value evaluateJapaneseRequirement(const Value& facts, const std::string& sector, Day today) {
  const bool cefrActive = today >= cefrSwitchDay();
  const std::string cefr = upperAscii(firstText(facts, {"jftBasicCefrLevel"}));
  const bool cefrA22 = cefr == "A2.2" || cefr == "B1" || cefr == "B2" || cefr == "C1" || cefr == "C2";
  const bool cefrB1 = cefr == "B1" || cefr == "B2" || cefr == "C1" || cefr == "C2";
  const int rank = jlptRank(facts);
  const bool basic = rank >= 2 || hasJftBasic(facts) || cefrA22;
  const bool intermediate = rank >= 3 || (cefrActive && cefrB1);
  const std::string subSector = firstText(facts, {"subSector"});

  Value out = Value::object();
  out.set("sector", sector);
  out.set("subSector", subSector.empty() ? Value() : Value(subSector));
  out.set("cefrFrameworkActive", cefrActive);
  out.set("meetsBasic", basic);
  out.set("meetsIntermediate", intermediate);
  bool met = false;
  std::string exception;
  bool needsPlan = false, needsConsent = false;
  if (sector == "truck") {
    out.set("ruleId", "SSW-AUTO-003");
    out.set("requiredLevel", "A2");
    met = basic;
  } else {
    out.set("ruleId", cefrActive ? "SSW-AUTO-004B" : "SSW-AUTO-004A");
    out.set("requiredLevel", "B1");
    if (intermediate) met = true;
    else if (basic && subSector != "charter_bus") {
      // The basic level is enough only with a learning plan and someone on board who speaks Japanese,
      // or, for a route bus on a remote island or peninsula, the municipality's consent and an ICT
      // emergency link for driving alone.
      needsPlan = true;
      const bool plan = truthy(field(facts, "hasLearningPlan15_16"));
      if (plan && truthy(field(facts, "hasSupporterOnboard"))) {
        met = true;
        exception = "SSW-AUTO-005A";
      } else if (plan && sector == "bus" && subSector == "route_bus" &&
                 anyTruthy(facts, {"isRemoteIslandOrPeninsula"}) && truthy(field(facts, "hasMunicipalConsent15_17")) &&
                 truthy(field(facts, "hasIctEmergencySystem"))) {
        met = true;
        exception = "SSW-AUTO-005B";
        needsConsent = true;
      }
    }
  }
  out.set("met", met);
  out.set("exceptionRuleId", exception.empty() ? Value() : Value(exception));
  out.set("needsLearningPlan", needsPlan);
  out.set("needsMunicipalConsent", needsConsent);
  return out;
}

}  // namespace zelvo::ssw
