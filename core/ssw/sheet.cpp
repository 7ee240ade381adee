/*
 * Builds the factual sheet, which places each entered fact beside its statutory benchmark as READY
 * or PENDING without giving a screening verdict. buildFactualSheet strips prohibited personal
 * fields and merges the facts. It then fixes the reference day and sector, classifies the lane,
 * and runs the stay, experience, age, exam and language calculations. Six rows follow, each
 * counted as entered and ready. The result carries the rows, the raw calculations, the lane
 * object, the stripped field names, consent, translators and a bilingual disclaimer.
 */
#include "ssw/sheet.hpp"

#include <cmath>

#include "ssw/checks.hpp"
#include "ssw/facts.hpp"
#include "ssw/lane.hpp"
#include "ssw/licenses.hpp"
#include "ssw/prep.hpp"
#include "ssw/stay.hpp"
#include "ssw/track.hpp"

namespace zelvo::ssw {
namespace {

// The const char* members point to string literals; only the two fact texts are built for each
// call.
struct Row {
  const char* id;
  const char* ruleId;
  const char* labelJa;
  std::string factJa;
  std::string fact;
  const char* officialRequirement;
  const char* sourceStatus;
  bool met;
  const char* metCondition;
};

Value rowJson(const Row& r) {
  Value v = Value::object();
  v.set("id", r.id);
  v.set("ruleId", r.ruleId);
  v.set("labelJa", r.labelJa);
  v.set("factJa", r.factJa);
  v.set("fact", r.fact);
  v.set("officialRequirement", r.officialRequirement);
  v.set("sourceStatus", r.sourceStatus);
  v.set("metCondition", r.metCondition);
  v.set("status", r.met ? "READY" : "PENDING");
  return v;
}

// An attached document outranks a self-reported entry, which outranks nothing entered.
const char* source(bool attached, bool entered) {
  return attached ? "document_attached" : entered ? "self_reported" : "not_entered";
}

// Reads a member as text: a string as it is, a number as json::write renders it, and anything else
// as empty.
std::string str(const Value& v, std::string_view key) {
  const Value* f = v.find(key);
  return f && f->isString() ? f->asString() : (f && f->isNumber() ? json::write(*f) : std::string());
}

Value translators() {
  Value list = Value::array();
  for (const char* t : {"発給国の行政機関又は在日大使館・領事館 (issuing authority or its embassy/consulate in Japan)",
                        "一般社団法人日本自動車連盟 (JAF)", "Ziplus株式会社 (Ziplus)",
                        "一般社団法人訪日運転者支援協会 (Association for Supporting Foreign Drivers)"})
    list.push(t);
  return list;
}

Value disclaimer() {
  Value d = Value::object();
  d.set("ja",
        "本シートは入力された事実を法令上の基準と機械的に並べて表示するものであり、選考・審査や在留資格・免許取得の"
        "可否を保証するものではありません。最終判断は都道府県公安委員会及び出入国在留管理庁が行います。");
  d.set("en",
        "This sheet only places the entered facts beside the statutory benchmarks. It is not a screening and does "
        "not guarantee eligibility for a visa or a licence; the final decisions rest with the prefectural public "
        "safety commissions and the Immigration Services Agency.");
  return d;
}

}  // namespace

Value buildFactualSheet(const Value& input, const Value& options) {
  // Sanitising runs before merging, so prohibited fields are removed from every nested source
  // before those sources are flattened into one record.
  Sanitized clean = sanitizeFacts(input);
  const Value facts = mergeFacts(clean.record);
  // The reference day is computed once and passed to every dated calculation, so all rows count to
  // the same date.
  const Day today = referenceDay(facts, options);
  const std::string sector = sectorOf(facts, options);
  const Value lane = classifySswLane(facts, options);
  // Lane C makes the exam, language, training and deposit rows READY whatever their facts say.
  const bool laneC = lane.str("lane") == "C";
  const std::string licenseClass = inferLicenseClass(facts);
  const Value stayLegacy = computeGaimenStayLegacy(facts, today);
  const Value stay = computeGaimenStay(facts, today);
  const Value experience = computeDrivingExperience(facts, today);
  const Value age = computeAgeRules(facts, today);
  const Value exam = computeSectorExamValidity(facts, today);
  const Value language = evaluateJapaneseRequirement(facts, sector, today);
  const bool holdsJp = holdsJapaneseLicense(facts);
  // sectorOf returns truck, bus or taxi, so every non-truck sector here is a passenger one.
  const bool passenger = sector != "truck";

  std::vector<Row> rows;
  const std::string visa = visaOf(facts);
  // This row is always met; it only records the visa and the lane it leads to.
  rows.push_back({"visa_and_lane", "IMM-LAW-015", "在留資格・採用ルート",
                  (visa.empty() ? std::string("未入力") : visa) + " → Lane " + std::string(lane.str("lane")),
                  (visa.empty() ? std::string("not entered") : visa) + " → Lane " + std::string(lane.str("lane")),
                  "在留資格に応じた採用ルートの確認（出入国管理及び難民認定法）",
                  source(truthy(field(facts, "zairyuCardVerified")), !visa.empty() || field(facts, "residesInJapan")),
                  true, "always"});
  // The stay counts as entered when a Japanese licence is held, the stay calculation found an
  // issue date, stay periods are listed, or a numeric confirmed day count is present, 0 included.
  const bool stayEntered = holdsJp || !str(stayLegacy, "issueDate").empty() ||
                           anyTruthy(facts, {"stayPeriodsInIssuingCountry", "stayPeriods"}) ||
                           numberOf(field(facts, "stayDaysConfirmed")).has_value();
  rows.push_back(
      {"gaimen_3month_stay_and_validity", "SSW-AUTO-009", "外免切替：発給国3ヶ月滞在・有効期間",
       holdsJp ? "日本の運転免許を保有" : "発給国滞在 " + str(stayLegacy, "daysInCountry") + "日",
       holdsJp ? "Holds a Japanese licence" : str(stayLegacy, "daysInCountry") + " days in the issuing country",
       "免許取得後、発給国に通算3ヶ月（90日）以上滞在し、免許が有効又は失効後6ヶ月以内",
       source(truthy(field(facts, "passportStampsAttached")), stayEntered),
       holdsJp || str(stayLegacy, "status") == "MET", "japanese_license_or_stay_met"});
  const Value* ageYears = age.find("years");
  // Only age decides this row; the experience text is shown but not tested.
  const bool adult = ageYears->isNumber() && ageYears->asNumber() >= 18;
  rows.push_back({"driving_experience_and_age", "SSW-AUTO-002", "運転経歴・年齢",
                  ageYears->isNumber() ? json::write(*ageYears) + "歳・" + str(experience, "textJa") : "未入力",
                  ageYears->isNumber()
                      ? "Age " + json::write(*ageYears) + ", " + str(experience, "netDays") + " net days licensed"
                      : "not entered",
                  "特定技能1号は18歳以上。中型は通算2年、大型・二種は通算3年の運転経歴",
                  source(false, ageYears->isNumber()), adult, "age_18_or_over"});
  // The exam counts as entered when the calculation reports something or any pass flag or
  // certificate number is truthy. A pass date the calculation lacks is shown as self-declared.
  const bool examEntered = str(exam, "status") != "NOT_PROVIDED" ||
                           anyTruthy(facts, {"hasClassNkPass", "sswSectorExamPassed", "sswExamPassed",
                                             "passedSswSectorExam", "classNkCertNumber"});
  const bool examValid = hasValidSectorExam(facts, today);
  rows.push_back(
      {"class_nk_sector_exam", "SSW-AUTO-001", "自動車運送業分野特定技能1号評価試験",
       examEntered ? "合格日 " + (str(exam, "passDate").empty() ? std::string("申告のみ") : str(exam, "passDate"))
                   : "未入力",
       examEntered
           ? "Passed " + (str(exam, "passDate").empty() ? std::string("(self-declared)") : str(exam, "passDate"))
           : "not entered",
       "分野別評価試験の合格（合格日から10年間有効）",
       source(truthy(field(facts, "classNkCertificateAttached")), examEntered), laneC || examValid,
       "lane_c_or_valid_exam"});
  const std::string level = jlptLevelOf(facts);
  const bool jft = hasJftBasic(facts);
  const bool languageEntered = level != "NONE" || jft || !firstText(facts, {"jftBasicCefrLevel"}).empty();
  // Example: N3 with JFT-Basic reads "JLPT N3 / JFT-Basic" and JFT alone reads "JFT-Basic". A CEFR
  // level alone leaves the fact empty but still counts as entered.
  const std::string languageFact = (level == "NONE" ? std::string() : "JLPT " + level) +
                                   (jft ? std::string(level == "NONE" ? "" : " / ") + "JFT-Basic" : std::string());
  // Passenger sectors use SSW-AUTO-004B only when the language evaluation reports it, else
  // SSW-AUTO-004A; trucks use SSW-AUTO-003.
  rows.push_back(
      {"japanese_proficiency",
       passenger ? (language.str("ruleId") == "SSW-AUTO-004B" ? "SSW-AUTO-004B" : "SSW-AUTO-004A") : "SSW-AUTO-003",
       "日本語能力", languageEntered ? languageFact : "未入力", languageEntered ? languageFact : "not entered",
       passenger ? "バス・タクシー：JLPT N3（B1）相当以上（N4・JFT-Basicは学習計画等の要件付き）"
                 : "トラック：JLPT N4又はJFT-Basic（A2）相当以上",
       source(truthy(field(facts, "japaneseCertificateAttached")), languageEntered),
       laneC || language.find("met")->asBool(), "lane_c_or_requirement_met"});
  const Value* training = field(facts, "completedNewDriverTraining");
  // Absent or null means not entered; a present but falsy value such as false, 0 or empty text
  // reads as not completed.
  rows.push_back({"new_driver_statutory_training", passenger ? "MLIT-KOKUJI-1676" : "MLIT-KOKUJI-1366",
                  "新任運転者研修", training ? (truthy(training) ? "修了" : "未修了") : "未入力",
                  training ? (truthy(training) ? "completed" : "not completed") : "not entered",
                  passenger ? "座学10時間＋実技20時間（平成13年国土交通省告示第1676号）"
                            : "座学15時間＋実技20時間（平成13年国土交通省告示第1366号）",
                  source(truthy(field(facts, "newDriverTrainingCertAttached")), training != nullptr),
                  laneC || truthy(training), "lane_c_or_completed"});
  const Value* deposit = field(facts, "confirmedNoDepositOrPenalty");
  rows.push_back({"no_deposit_or_penalty_declaration", "SSW-AUTO-008", "保証金・違約金の不存在",
                  deposit ? (truthy(deposit) ? "確認済" : "未確認") : "未入力",
                  deposit ? (truthy(deposit) ? "confirmed" : "not confirmed") : "not entered",
                  "保証金の徴収・違約金契約がないこと（特定技能基準省令）", source(false, deposit != nullptr),
                  laneC || truthy(deposit), "lane_c_or_confirmed"});

  Value items = Value::array();
  int entered = 0, ready = 0;
  for (const auto& r : rows) {
    if (std::string_view(r.sourceStatus) != "not_entered") ++entered;
    if (r.met) ++ready;
    items.push(rowJson(r));
  }
  Value calculations = Value::object();
  calculations.set("licenseClass", licenseClass);
  calculations.set("licenseCategory", inferLicenseCategory(facts));
  calculations.set("gaimenStay", stay);
  calculations.set("gaimenStayLegacy", stayLegacy);
  calculations.set("drivingExperience", experience);
  calculations.set("age", age);
  calculations.set("sectorExam", exam);
  calculations.set("japanese", language);

  Value stripped = Value::array();
  for (auto& f : clean.strippedProhibitedFields) stripped.push(f);
  Value out = Value::object();
  out.set("schemaVersion", "5.0.0");
  out.set("enforcementMode", "FACTUAL_MECHANICAL_DISPLAY_ONLY");
  out.set("referenceDate", formatDate(today));
  out.set("sector", sector);
  out.set("lane", lane);
  out.set("items", std::move(items));
  // Entered rows times 100 over 7, rounded: three entered rows give 43.
  out.set("completenessPercent", std::round(100.0 * entered / 7));
  out.set("readyCount", ready);
  out.set("calculations", std::move(calculations));
  out.set("authorizedTranslators", translators());
  out.set("strippedProhibitedFields", std::move(stripped));
  out.set("thirdPartySharingConsentGranted", hasThirdPartyConsent(facts));
  out.set("myNumberExcludedConfirmed", true);
  out.set("disclaimer", disclaimer());
  return out;
}

}  // namespace zelvo::ssw
