/*
 * Sorts a candidate into one of three hiring lanes and attaches the notices and employer duties
 * that go with it. classifySswLane merges the facts and derives sector, visa, residence and
 * licence class through the facts, licence and track helpers. It then builds the notice and duty
 * arrays, picks the lane by testing C, then B, then A, and fills the lane's own fields into one
 * output object. notice and duty only shape the small JSON objects that go into those arrays.
 */
#include "ssw/lane.hpp"

#include "ssw/facts.hpp"
#include "ssw/licenses.hpp"
#include "ssw/track.hpp"

namespace zelvo::ssw {
namespace {

Value notice(const char* code, const char* severity, const char* ruleId, const char* text) {
  Value n = Value::object();
  n.set("code", code);
  n.set("severity", severity);
  // A null ruleId becomes JSON null, as for the SSW1 job-change notice, which has no rule id.
  n.set("ruleId", ruleId ? Value(ruleId) : Value());
  n.set("textEn", text);
  return n;
}

Value duty(const char* ruleId, const char* lawJa, const char* textEn) {
  Value d = Value::object();
  d.set("ruleId", ruleId);
  d.set("lawJa", lawJa);
  d.set("textEn", textEn);
  return d;
}

}  // namespace

Value classifySswLane(const Value& input, const Value& options) {
  const Value facts = mergeFacts(input);
  const std::string sector = sectorOf(facts, options);
  const std::string visa = visaOf(facts);
  const std::string lowerVisa = lowerAscii(visa);
  // Residence counts when either the helper reports it or the form's residenceMode is exactly
  // in_japan.
  const bool resident = residesInJapan(facts) || firstText(facts, {"residenceMode"}) == "in_japan";
  const bool shortStay = isShortStayVisa(visa);
  const std::string licenseClass = inferLicenseClass(facts);
  const bool passenger = sector == "bus" || sector == "taxi";
  // A bus or taxi driver counts as licensed for the sector only with class2; a truck driver counts
  // with any class other than none.
  const bool holdsSectorLicence = passenger ? licenseClass == "class2" : licenseClass != "none";

  Value notices = Value::array();
  if (upperAscii(firstText(facts, {"nationalityCode"})) == "IR")
    notices.push(notice("NATIONALITY_MOC_EXCLUSION_NOTICE", "warning", "SSW-AUTO-022",
                        "Verify nationality eligibility under bilateral MOC rules"));
  if (shortStay)
    notices.push(
        notice("SHORT_STAY_NO_JUMINHYO_GAIMEN_WARNING", "warning", "SSW-AUTO-009",
               "Short-stay visitors without Juminhyo cannot convert licenses via Gaimen Kirikae (Oct 2025 NPA rule)"));
  if (truthy(field(facts, "isTechnicalInternMidPlan")))
    notices.push(notice("TECHNICAL_INTERN_MID_PLAN_RESTRICTION", "warning", "SSW-AUTO-014",
                        "Mid-plan Technical Interns cannot switch to SSW1 before completing their training plan"));
  if (isSsw1Visa(visa)) {
    notices.push(notice(
        "SSW1_EMPLOYER_CHANGE_REQUIRES_PERMISSION_BEFORE_WORK", "important", nullptr,
        "SSW1 job changers cannot work even 1 day until the new Change of Status permission & Shiteisho are issued"));
    notices.push(notice("COUNCIL_NO_POACHING_COMPLIANCE_NOTE", "info", "SSW-AUTO-008",
                        "Must comply with MLIT Council anti-poaching and fair recruitment rules"));
  }

  Value duties = Value::array();
  duties.push(duty("IMM-LAW-015", "出入国管理及び難民認定法 第73条の2",
                   "Verify the original residence card (not a copy) before hiring"));
  // Special permanent residents, in the Japanese spelling or the lowerAscii form of the English
  // one, are exempt from the Hello Work notice; every other visa, an empty one included, gets it.
  if (lowerVisa != "特別永住者" && lowerVisa != "special_permanent_resident")
    duties.push(duty("MHLW-KOYO-024", "労働施策総合推進法 第28条",
                     "File the foreign employment status notice with Hello Work"));

  Value out = Value::object();
  out.set("enforcementMode", "FACTUAL_CLASSIFICATION_ONLY");
  out.set("sector", sector);
  // This is the default for lanes A and B; only lane C overwrites it.
  out.set("needsClass2Upgrade", false);
  if (isUnrestrictedVisa(visa)) {
    // Example: an unrestricted visa with a Japanese licence, sector bus and class1_large is not
    // ready because the passenger class is not class2, so the timeline is 4-8 weeks and
    // needsClass2Upgrade is true.
    const bool ready = holdsJapaneseLicense(facts) && !(passenger && licenseClass != "class2");
    out.set("lane", "C");
    out.set("laneCode", "LANE_C_DIRECT");
    out.set("track", "TRACK_C_JP_READY");
    out.set("timeline", ready ? "1-2" : "4-8");
    out.set("timelineUnit", "weeks");
    out.set("visaApplicationRequired", false);
    out.set("applicationTypeJa", Value());
    out.set("councilMembershipRequired", false);
    out.set("supportPlanRequired", false);
    out.set("lightCargoOnlyCompanyAllowed", true);
    out.set("needsClass2Upgrade", passenger && licenseClass != "class2");
    out.set("labelEn", "🟢 Lane C: No Visa Restriction (Hire in 1–2 Weeks)");
  } else if (resident && !shortStay && (holdsSectorLicence || isSwitchableVisa(visa))) {
    out.set("lane", "B");
    out.set("laneCode", "LANE_B_IN_JAPAN_SSW");
    out.set("track", "TRACK_B_IN_JP_CONVERT");
    out.set("timeline", "1.5-3");
    out.set("timelineUnit", "months");
    out.set("visaApplicationRequired", true);
    out.set("applicationTypeJa", "在留資格変更許可申請（特定技能1号）");
    out.set("councilMembershipRequired", true);
    out.set("supportPlanRequired", true);
    out.set("lightCargoOnlyCompanyAllowed", false);
    out.set("labelEn", "🔵 Lane B: In-Japan SSW Type 1 Transition (1.5–3 Months)");
  } else {
    out.set("lane", "A");
    out.set("laneCode", "LANE_A_OVERSEAS_PREP");
    out.set("track", "TRACK_A_OVERSEAS_SSW");
    out.set("timeline", "3-6");
    out.set("timelineUnit", "months");
    out.set("visaApplicationRequired", true);
    out.set("applicationTypeJa", "在留資格認定証明書交付申請（特定活動・特定自動車運送業準備 → 特定技能1号）");
    out.set("councilMembershipRequired", true);
    out.set("supportPlanRequired", true);
    out.set("lightCargoOnlyCompanyAllowed", false);
    // Passenger sectors get up to 12 months of preparation status, truck 6.
    out.set("preparationVisaMaxMonths", passenger ? 12 : 6);
    out.set("countsTowardFiveYearCap", true);
    out.set("labelEn", "🟡 Lane A: Overseas Specified Activities → SSW Type 1 (3–6 Months)");
  }
  out.set("notices", std::move(notices));
  out.set("employerDuties", std::move(duties));
  return out;
}

}  // namespace zelvo::ssw
