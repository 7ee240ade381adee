/*
 * Decides whether one job object passes the driver feed's filters. parseFeedCriteria turns an
 * options object into a FeedCriteria, dropping "all" from each list. matchesFeedCriteria then
 * tests the job in a fixed order: segment, licences, Japanese level, benefits, salary floor,
 * category, subcategory, employment type, duration, time slot, features. It returns false at the
 * first test that fails. Many tests accept either a structured field or a phrase in the texts
 * textsOf gathers, so a Japanese description line can satisfy a chip that has no flag. Benefit and
 * feature ids these functions do not recognise always pass.
 */
#include "listings/feed_rules.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "listings/salary.hpp"
#include "listings/text_scan.hpp"

namespace zelvo::listings {
namespace {

using json::Value;

// The one job category and its subcategories; a selected category also admits jobs filed under any
// of its subcategories.
constexpr std::string_view kCategory = "delivery_driver";
// Used only when kCategory is selected: each entry is compared with both the job's category and
// its subcategory, so a job filed just under "moving" still passes a "delivery_driver" selection.
constexpr std::array<std::string_view, 21> kSubcategories = {
    "delivery_local",     "delivery_keivan",       "route_delivery",
    "driver_truck",       "long_haul_truck",       "unic_crane_truck",
    "refrigerated_truck", "container_trailer",     "tanker_hazmat_driver",
    "tow_carrier_driver", "concrete_mixer_driver", "heavy_equipment_driver",
    "tech_forklift",      "japan_post_bike",       "newspaper_delivery",
    "bike_delivery",      "driver_taxi",           "daiko_kaiso_driver",
    "driver_bus",         "shuttle_care_driver",   "moving"};

// A list applies a filter only if some entry is neither empty nor "all"; an empty list, or one of
// only "" entries, means no filter.
bool isSelected(const std::vector<std::string>& list) {
  return std::any_of(list.begin(), list.end(), [](const std::string& s) { return !s.empty() && s != "all"; });
}

// Drops "all" but keeps empty strings; isSelected then ignores those, while the benefit and
// feature loops pass them because unknown ids return true.
std::vector<std::string> selection(const Value& options, std::string_view key) {
  std::vector<std::string> out;
  for (auto& s : stringsOf(options.find(key)))
    if (s != "all") out.push_back(s);
  return out;
}

// Single-space join; an empty first part adds nothing, so the result never starts with a space.
std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}

// salary may be a plain string or an object carrying "text"; with neither, the raw salaryRaw field
// is used.
std::string salaryText(const Value& job) {
  const Value* s = job.find("salary");
  if (s && s->isString()) return s->asString();
  if (s && s->isObject()) return std::string(s->str("text"));
  return std::string(job.str("salaryRaw"));
}

// W: the job's feature, benefit and tag words; D: its description; F: its foreigner codes.
struct JobTexts {
  // W and D keep their original case for Japanese and cased words such as "ETC"; Wlower and Dlower
  // serve case-insensitive English keywords. F joins the lowercased foreigner codes so a substring
  // test sees them all at once.
  std::string W, Wlower, D, Dlower, F, title;
  std::vector<std::string> foreignerCodes;
};

// Rebuilt on every call, so matchesFeature and requiredJapaneseLevel each do their own join and
// lowercasing per job.
JobTexts textsOf(const Value& job) {
  JobTexts t;
  std::vector<std::string> words;
  for (const char* key : {"features", "benefits", "tags"})
    for (auto& s : stringsOf(job.find(key))) words.push_back(s);
  t.W = joined(words);
  t.Wlower = lowerAscii(t.W);
  t.D = std::string(job.str("description"));
  t.Dlower = lowerAscii(t.D);
  t.title = std::string(job.str("title"));
  for (auto& s : stringsOf(job.find("foreigners"))) t.foreignerCodes.push_back(lowerAscii(s));
  // Codes from both "foreigners" and "foreignerSupport" are pooled; neither list takes precedence.
  for (auto& s : stringsOf(job.find("foreignerSupport"))) t.foreignerCodes.push_back(lowerAscii(s));
  t.F = joined(t.foreignerCodes);
  return t;
}

// Any code other than the three "none" spellings counts as a welcome; a job with no codes at all
// is not welcoming.
bool hasForeignerWelcome(const JobTexts& t) {
  for (const auto& code : t.foreignerCodes)
    if (code != "foreigners_none" && code != "for_none" && code != "none") return true;
  return false;
}

// Any one of the three signals makes a listing an agency's; an agencyDisclosure object counts even
// when it is empty.
bool isAgencyListing(const Value& job) {
  const Value* disclosure = job.find("agencyDisclosure");
  return lowerAscii(job.str("listingSource")) == "agency" || lowerAscii(job.str("postedByRole")) == "agency" ||
         (disclosure && disclosure->isObject());
}

bool listHas(const Value& job, std::string_view key, std::string_view value) {
  for (auto& s : stringsOf(job.find(key)))
    if (s == value) return true;
  return false;
}

bool listHasPart(const Value& job, std::string_view key, std::string_view part) {
  for (auto& s : stringsOf(job.find(key)))
    if (s.find(part) != std::string::npos) return true;
  return false;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "AT" as a word of its own ("AT車", "AT限定", "AT OK"), not the letters inside "DATA" or "ATM".
bool hasStandaloneAT(std::string_view s) {
  // Checks every occurrence, not just the first, so "DATA AT車" still finds the second one.
  for (std::size_t at = s.find("AT"); at != std::string_view::npos; at = s.find("AT", at + 1)) {
    // A letter before the match means it is inside a word, as in "DATA".
    if (at > 0 && isAsciiLetter(s[at - 1])) continue;
    const std::string_view rest = s.substr(at + 2);
    // Accepted when "AT" ends the text, is followed by a non-letter, or is followed by "OK"
    // ("ATOK"); "ATM" fails. Bytes of Japanese characters are never ASCII letters, so "AT車"
    // passes.
    if (rest.empty() || !isAsciiLetter(rest[0]) || rest.substr(0, 2) == "OK") return true;
  }
  return false;
}

// The description says the job uses expressways, and does not say it does not ("高速道路は使いません").
bool descriptionAllowsHighway(std::string_view d) {
  constexpr std::string_view kHighway = "高速";
  // No "高速" at all means no highway use.
  if (d.find(kHighway) == std::string_view::npos) return false;
  // A single negated mention rejects the whole description, even if another mention is positive.
  for (std::size_t at = d.find(kHighway); at != std::string_view::npos; at = d.find(kHighway, at + 1)) {
    std::string_view rest = d.substr(at + kHighway.size());
    // Strips one optional noun, then one particle: "高速道路は使いません" reduces to "使いません" before the
    // negation test.
    rest.remove_prefix(matchPrefix(rest, {"道路", "利用", "走行", "乗務"}));
    rest.remove_prefix(matchPrefix(rest, {"は", "の"}));
    if (startsWithAny(rest, {"なし", "無し", "不可", "使いません", "使用しません", "乗りません", "不使用",
                             "利用しません", "ありません"}))
      return false;
  }
  return true;
}

// The field is lowercased first; exact "none" codes fail, and so does any value containing "なし" or
// "yo'q".
bool housingOffered(const Value& job) {
  const std::string h = lowerAscii(job.str("housing"));
  if (h.empty()) return false;
  if (h == "housing_none" || h == "hou_none" || h == "dorm_none" || h == "none" || h == "yo'q") return false;
  return !containsAny(h, {"yo'q", "なし", "寮なし"});
}

// Only coded values with an "insurance_" or "ins_" prefix count; free text never does.
bool insuranceOffered(const Value& job) {
  const std::string_view i = job.str("insurance");
  return (startsWithAny(i, {"insurance_", "ins_"})) && i != "insurance_none" && i != "ins_none";
}

// Not lowercased, so the "No Bonus" and "Yo'q" tests are case-sensitive.
bool bonusOffered(const Value& job) {
  const std::string_view b = job.str("bonus");
  if (b.empty() || b == "bonus_none" || b == "bon_none") return false;
  return !containsAny(b, {"なし", "Yo'q", "No Bonus"});
}

// A sign-on bonus code, a true retentionBenefit flag, or a retention or career-support tag each
// suffice.
bool signOnBonus(const Value& job) {
  if (job.str("bonus") == "bonus_signon" || isTrue(job, "retentionBenefit")) return true;
  for (auto& tag : stringsOf(job.find("tags"))) {
    const std::string l = lowerAscii(tag);
    if (containsAny(l, {"retention_bonus", "career_bonus", "定着支援", "資格取得支援"})) return true;
  }
  return false;
}

// Reads at most two digits from `at` and reports where they stop. For "0830" at 0 it returns 8
// with *end = 2, and the caller sees the digit at 2 and rejects the run.
int hourFromDigits(std::string_view s, std::size_t at, std::size_t* end) {
  std::size_t e = at;
  while (e < s.size() && e - at < 2 && s[e] >= '0' && s[e] <= '9') ++e;
  *end = e;
  return std::atoi(std::string(s.substr(at, e - at)).c_str());
}

// Slots are half-open [from, to), and evening (16–20) overlaps daytime (9–18), so hour 17 is in
// both. An unknown slot id contains no hour.
bool slotContains(std::string_view slot, int hour) {
  struct Slot {
    std::string_view id;
    int from, to;
  };
  static constexpr Slot kSlots[] = {
      {"morning", 6, 9}, {"daytime", 9, 18}, {"evening", 16, 20}, {"night", 20, 24}, {"midnight", 0, 6}};
  for (const auto& s : kSlots)
    if (s.id == slot) return hour >= s.from && hour < s.to;
  return false;
}

// Empty values are skipped, so a job with no subcategory cannot match through an empty string.
bool anyEquals(const std::vector<std::string>& selected, const std::vector<std::string_view>& values) {
  for (const auto& s : selected)
    for (auto v : values)
      if (!v.empty() && s == v) return true;
  return false;
}

// Folds the "emp_" codes into plain names so a selection of "emp_full" matches a job typed
// "fulltime"; anything else compares unchanged.
std::string_view employmentGroup(std::string_view type) {
  if (type == "emp_full") return "fulltime";
  if (type == "emp_part") return "parttime";
  if (type == "emp_contract") return "contract";
  return type;
}

// Unknown levels, including the default "all", rank 4, above the highest requirement (3), so they
// never exclude a job.
int levelRank(std::string_view level) {
  if (level == "none") return 0;
  if (level == "n5_n4" || level == "N5" || level == "N4") return 1;
  if (level == "n3" || level == "N3") return 2;
  if (level == "n2_n1" || level == "N2" || level == "N1") return 3;
  return 4;
}

}  // namespace

// Applied to both the held and the selected id, so either spelling on either side matches.
std::string canonicalLicence(std::string_view id) {
  if (id == "lic_ogata") return "lic_oogata";
  if (id == "lic_ogata_nishu") return "lic_oogata_nishu";
  if (id == "lic_jun_chugata") return "lic_junchugata";
  if (id == "lic_tokushu") return "lic_oogata_tokushu";
  if (id == "lic_forklift") return "tech_forklift";
  return std::string(id);
}

// Tested from lowest requirement up, so the easiest matching code wins: a job with both
// "foreigners_nolang" and "foreigners_n3" needs 0. A job with no matching code needs 3. The tests
// are substring tests on the joined codes.
int requiredJapaneseLevel(const Value& job) {
  const std::string f = textsOf(job).F;
  if (containsAny(f, {"foreigners_nolang", "no_jp", "beginner"})) return 0;
  if (containsAny(f, {"foreigners_n4", "for_n4", "foreigners_ok", "for_welcome", "foreigners_visa", "for_visa",
                      "foreigners_visa_renew"}))
    return 1;
  if (containsAny(f, {"foreigners_n3", "for_n3"})) return 2;
  return 3;
}

// Unrecognised benefit names, including "", pass.
bool matchesBenefit(const Value& job, std::string_view benefit) {
  if (benefit == "housing") return housingOffered(job);
  if (benefit == "foreigner") return hasForeignerWelcome(textsOf(job));
  if (benefit == "bonus") return bonusOffered(job);
  if (benefit == "insurance") return insuranceOffered(job);
  if (benefit == "international") return isTrue(job, "isInternational");
  if (benefit == "signon_bonus") return signOnBonus(job);
  return true;
}

std::optional<int> jobStartHour(const Value& job) {
  const std::string_view start = job.str("startTime");
  // Only the first digit run in startTime is considered; it either gives the hour or stops this
  // stage.
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (start[i] < '0' || start[i] > '9') continue;
    std::size_t end;
    const int h = hourFromDigits(start, i, &end);
    // A third digit means the run is not an hour ("1830"), so the code falls through to the hours
    // texts.
    if (end < start.size() && start[end] >= '0' && start[end] <= '9') break;  // 3+ digits: not an hour
    // "24" maps to 0; values from 25 up fall through.
    if (h <= 24) return h % 24;
    break;
  }
  std::vector<std::string> parts;
  for (const char* key : {"workHours", "workingHours", "shift", "hours", "workShift"})
    if (auto s = job.str(key); !s.empty()) parts.emplace_back(s);
  const std::string hours = joined(parts);
  for (std::size_t i = 0; i < hours.size(); ++i) {
    // Starts only at the first digit of a run, so "18" is never read as "8".
    if (hours[i] < '0' || hours[i] > '9' || (i > 0 && hours[i - 1] >= '0' && hours[i - 1] <= '9')) continue;
    std::size_t end;
    const int h = hourFromDigits(hours, i, &end);
    if (end < hours.size() && hours[end] >= '0' && hours[end] <= '9') continue;
    // The number must be followed by ":", a full-width colon or "時": "9時〜18時" gives 9.
    if (h <= 23 && startsWithAny(std::string_view(hours).substr(end), {":", "：", "時"})) return h;
  }
  const std::string l = lowerAscii(hours);
  // Tested before the night words because "midnight" contains "night".
  if (l.find("midnight") != std::string::npos) return 1;
  if (containsAny(l, {"夜間", "深夜", "夜勤", "wh_night", "time_night", "night"})) return 22;
  if (containsAny(l, {"早朝", "朝", "morning"})) return 7;
  if (containsAny(l, {"夕方", "evening"})) return 17;
  if (containsAny(l, {"日勤", "昼", "wh_day", "time_day", "daytime", "day"})) return 10;
  return std::nullopt;
}

// Computes every input up front, even though each id uses only a few of them.
bool matchesFeature(const Value& job, std::string_view id) {
  const JobTexts t = textsOf(job);
  const auto tracks = stringsOf(job.find("allowedTracks"));
  const auto lanes = stringsOf(job.find("acceptedSswLanes"));
  const bool international = isTrue(job, "isInternational");
  const auto hasTrack = [&](std::string_view part) {
    return std::any_of(tracks.begin(), tracks.end(),
                       [&](const std::string& s) { return s.find(part) != std::string::npos; });
  };
  const auto hasLane = [&](std::string_view lane) {
    return std::find(lanes.begin(), lanes.end(), lane) != lanes.end();
  };

  if (id == "direct_only") return !isAgencyListing(job);
  if (id == "agency_supported") return isAgencyListing(job) || isTrue(job, "acceptsAgencyPitches");
  // A job with no allowedTracks counts as track C.
  if (id == "track_c") return tracks.empty() || hasTrack("TRACK_C_JP_READY");
  if (id == "track_b")
    return hasTrack("TRACK_B_IN_JP_CONVERT") || hasLane("B") ||
           containsAny(t.F, {"foreigners_visa_renew", "foreigners_visa", "for_visa"}) || international;
  if (id == "track_a") return hasTrack("TRACK_A_OVERSEAS_SSW") || hasLane("A") || international;
  if (id == "foreigner_welcome") return hasForeignerWelcome(t);
  if (id == "no_experience") {
    const Value* required = job.find("experienceRequired");
    // experienceRequired counts only when it is a boolean false; a missing field does not waive
    // experience.
    return isTrue(job, "noExperienceOk") || (required && required->isBool() && !required->asBool()) ||
           t.F.find("foreigners_ok") != std::string::npos || containsAny(t.title, {"未経験"}) ||
           containsAny(t.D, {"未経験"});
  }
  if (id == "daily_pay" || id == "weekly_pay") {
    const std::string pay = lowerAscii(job.str("payType"));
    // Joins payType, salaryType, salary text and the W words, so "日給" written in any of them makes
    // a job daily-pay.
    const std::string all = lowerAscii(std::string(job.str("payType")) + " " + std::string(job.str("salaryType")) +
                                       " " + salaryText(job) + " " + t.W);
    if (id == "daily_pay") return pay == "daily" || containsAny(all, {"日払い", "日給", "daily"});
    return pay == "weekly" || containsAny(all, {"weekly", "週払い"});
  }
  if (id == "transport_paid")
    return isTrue(job, "transportPaid") || containsAny(t.Wlower, {"transport", "交通費"}) ||
           containsAny(job.str("commute"), {"交通費支給"}) || containsAny(t.D, {"交通費支給"});
  if (id == "dormitory") return housingOffered(job);
  if (id == "insurance") return insuranceOffered(job);
  if (id == "tokutei_ginou")
    return international || !lanes.empty() || hasTrack("TRACK_A") || hasTrack("TRACK_B") ||
           containsAny(t.title, {"特定技能"}) || containsAny(t.D, {"特定技能"}) || containsAny(t.W, {"特定技能"});
  if (id == "visa_support") return containsAny(t.F, {"foreigners_visa", "foreigners_visa_renew", "for_visa"});
  if (id == "promotion")
    return isTrue(job, "promotion") || containsAny(t.Wlower + " " + t.Dlower, {"promotion", "fulltime_conversion",
                                                                               "正社員登用", "昇格", "キャリアアップ"});
  if (id == "signon_bonus") return signOnBonus(job);
  // Read only once the earlier ids have returned; "hours" is compared as a whole code, while the
  // description is matched by substring.
  const std::string hours = lowerAscii(job.str("hours"));
  if (id == "shift_day")
    return hours == "day" || hours == "daytime" || hours == "time_day" || hours == "wh_day" ||
           containsAny(t.D, {"日勤"});
  if (id == "shift_night")
    return hours == "night" || hours == "midnight" || hours == "time_night" || hours == "wh_night" ||
           containsAny(t.D, {"夜勤", "深夜"});
  if (id == "shift_rotation")
    return hours == "shift" || hours == "time_shift" || hours == "time_flex" || hours == "wh_shift" ||
           hours == "wh_flex" || containsAny(t.D, {"シフト"});
  if (id == "off_2days_full") {
    const std::string_view off = job.str("dayOff");
    // Any "2" in the dayOff code counts, as well as "do_weekend".
    return off == "do_weekend" || off.find('2') != std::string_view::npos || containsAny(t.D, {"完全週休2日"});
  }
  if (id == "off_paid") return isTrue(job, "hasPaidLeave") || containsAny(t.D, {"有給"});
  if (id == "truck_at") {
    const std::string_view truck = job.str("truckType");
    return hasStandaloneAT(truck) || containsAny(truck, {"オートマ"}) || hasStandaloneAT(t.D) ||
           containsAny(t.D, {"オートマ"});
  }
  if (id == "truck_etc_navi") return isTrue(job, "hasNavi") || containsAny(t.D, {"カーナビ", "ETC"});
  if (id == "truck_camera") return isTrue(job, "hasCamera") || containsAny(t.D, {"バックカメラ", "ドラレコ"});
  if (id == "truck_dedicated") return isTrue(job, "dedicatedTruck") || containsAny(t.D, {"専用車"});
  const std::string loading = lowerAscii(job.str("loadingMethod"));
  if (id == "load_pallet") return loading == "pallet" || containsAny(t.D, {"パレット"});
  if (id == "load_forklift") return loading == "forklift" || containsAny(t.D, {"フォークリフト"});
  if (id == "load_hand") return loading == "hand" || containsAny(t.D, {"手積み"});
  if (id == "highway_ok") {
    const Value* flag = job.find("highwayOk");
    // An explicit boolean flag wins over whatever the description says.
    if (flag && flag->isBool()) return flag->asBool();
    return descriptionAllowsHighway(t.D);
  }
  // Unknown feature ids pass.
  return true;
}

FeedCriteria parseFeedCriteria(const Value& options) {
  FeedCriteria c;
  // A non-object yields the defaults: segment and langLevel "all" and minSalary 0, which filter
  // nothing.
  if (!options.isObject()) return c;
  if (auto s = options.str("segment"); !s.empty()) c.segment = std::string(s);
  if (auto s = options.str("langLevel"); !s.empty()) c.langLevel = std::string(s);
  // The number is truncated toward zero by the cast; 0 or less disables the floor below.
  c.minSalary = static_cast<std::int64_t>(numberField(options, "minSalary"));
  c.licenses = selection(options, "licenses");
  c.benefits = selection(options, "benefits");
  c.categories = selection(options, "categories");
  c.subcategories = selection(options, "subcategories");
  c.employmentTypes = selection(options, "employmentTypes");
  c.durations = selection(options, "durations");
  c.timeSlots = selection(options, "timeSlots");
  c.features = selection(options, "features");
  return c;
}

bool matchesFeedCriteria(const Value& job, const FeedCriteria& c) {
  if (!job.isObject()) return false;
  const std::string_view type = job.str("type");
  if (c.segment == "international" && !isTrue(job, "isInternational")) return false;
  // "permanent" accepts both the plain and the "emp_" spelling of full-time.
  if (c.segment == "permanent" && type != "fulltime" && type != "emp_full") return false;
  if (c.segment == "hourly" && type != "parttime" && type != "contract" && type != "emp_part" && type != "emp_contract")
    return false;

  if (isSelected(c.licenses)) {
    auto held = stringsOf(job.find("licenses"));
    // The singular "license" field is read only when "licenses" gives nothing.
    if (held.empty()) held = stringsOf(job.find("license"));
    bool any = false;
    for (const auto& l : held)
      for (const auto& s : c.licenses)
        if (canonicalLicence(l) == canonicalLicence(s)) any = true;
    if (!any) return false;
  }
  // With langLevel "n3" (rank 2), a job with "foreigners_n4" (needs 1) passes, while a job with no
  // foreigner codes (needs 3) is rejected.
  if (levelRank(c.langLevel) < requiredJapaneseLevel(job)) return false;
  for (const auto& b : c.benefits)
    if (!matchesBenefit(job, b)) return false;
  if (c.minSalary > 0 && monthlySalaryEquivalent(job) < c.minSalary) return false;

  const std::string_view category = job.str("category"), subcategory = job.str("subcategory");
  if (isSelected(c.categories)) {
    bool any = false;
    for (const auto& sel : c.categories) {
      if (sel == category || sel == subcategory) any = true;
      // Selecting the category also admits any job whose category or subcategory is in
      // kSubcategories.
      if (sel == kCategory)
        for (auto sub : kSubcategories)
          if (sub == category || sub == subcategory) any = true;
    }
    if (!any) return false;
  }
  // The subcategory selection is also compared with the job's category field.
  if (isSelected(c.subcategories) && !anyEquals(c.subcategories, {subcategory, category})) return false;
  if (isSelected(c.employmentTypes)) {
    bool any = false;
    for (const auto& sel : c.employmentTypes)
      if (employmentGroup(sel) == employmentGroup(type)) any = true;
    if (!any) return false;
  }
  if (isSelected(c.durations)) {
    const std::string_view duration = job.str("duration");
    bool any = false;
    for (const auto& sel : c.durations)
      if (sel == "long" ? (duration == "long" || duration.empty()) : sel == duration) any = true;
    if (!any) return false;
  }
  if (isSelected(c.timeSlots)) {
    const auto hour = jobStartHour(job);
    // Once any slot is chosen, a job whose start hour cannot be worked out is excluded.
    if (!hour) return false;
    bool any = false;
    for (const auto& slot : c.timeSlots)
      if (slotContains(slot, *hour)) any = true;
    if (!any) return false;
  }
  // Every selected feature must hold.
  for (const auto& f : c.features)
    if (!matchesFeature(job, f)) return false;
  return true;
}

}  // namespace zelvo::listings
