/*
 * Sorts a candidate into a hiring track from their facts and decides whether a job listing takes a
 * given track. Fixed visa-name lists and lenient readers of the facts (residence, Japanese
 * licence, foreign licence, video) feed classifyCandidateTrack. That function also runs the stay
 * calculation to judge licence conversion and collects what is missing. Track names from outside
 * pass through normalizeTrack, so listingAcceptsTrack compares canonical names only.
 */
#include "ssw/track.hpp"

#include <algorithm>
#include <array>

#include "ssw/checks.hpp"
#include "ssw/facts.hpp"
#include "ssw/licenses.hpp"
#include "ssw/stay.hpp"

namespace zelvo::ssw {
namespace {

// Matched after ASCII lowercasing, so the snake_case ids are case-insensitive while the Japanese
// names must match as written.
constexpr std::array<std::string_view, 13> kUnrestricted = {"永住者",
                                                            "定住者",
                                                            "日本人の配偶者等",
                                                            "永住者の配偶者等",
                                                            "特別永住者",
                                                            "日本国籍",
                                                            "permanent_resident",
                                                            "long_term_resident",
                                                            "spouse_of_japanese",
                                                            "spouse_of_permanent_resident",
                                                            "special_permanent_resident",
                                                            "pr_teiju_spouse",
                                                            "jp_citizen"};
constexpr std::array<std::string_view, 3> kSsw1 = {"特定技能1号", "ssw1", "ssw1_driver"};
constexpr std::array<std::string_view, 17> kSwitchable = {"特定技能1号",
                                                          "特定活動",
                                                          "技能実習2号",
                                                          "技能実習3号",
                                                          "留学",
                                                          "技術・人文知識・国際業務",
                                                          "家族滞在",
                                                          "ssw1",
                                                          "ssw1_driver",
                                                          "tokutei_katsudo",
                                                          "technical_intern_2",
                                                          "technical_intern_3",
                                                          "student",
                                                          "student_ginou_switch",
                                                          "engineer_humanities",
                                                          "gijinkoku",
                                                          "dependent"};

// Whole-string match: "SSW1" matches "ssw1", but "ssw1 visa" does not.
template <std::size_t N>
bool isOneOf(const std::string& visa, const std::array<std::string_view, N>& names) {
  const std::string v = lowerAscii(visa);
  return std::find(names.begin(), names.end(), v) != names.end();
}

// A visa written with more words around the status ("永住者（Permanent Resident）") still names it.
template <std::size_t N>
bool mentions(const std::string& visa, const std::array<std::string_view, N>& names) {
  const std::string v = lowerAscii(visa);
  return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return contains(v, n); });
}

const char* kTrackC = "TRACK_C_JP_READY";
const char* kTrackB = "TRACK_B_IN_JP_CONVERT";
const char* kTrackA = "TRACK_A_OVERSEAS_SSW";
const char* kTrackPrep = "TRACK_PREP";

struct TrackStyle {
  const char* timeline;
  const char* color;
};
// Anything other than the three named tracks gets the prep timeline and colour.
TrackStyle styleOf(std::string_view track) {
  if (track == kTrackC) return {"2–4 weeks", "#16a34a"};
  if (track == kTrackB) return {"1–3 months", "#2563eb"};
  if (track == kTrackA) return {"4–6 months", "#d97706"};
  return {"In Prep", "#64748b"};
}

// Collects one text per entry of driverLicenses and licenses (an object's id, else its type, or
// the item's own text) plus licenseType. It is true when any lowercased entry equals a known id or
// contains a listed class word, so "中型免許" matches through "中型". Empty entries are skipped.
bool residentLicenceEntry(const Value& facts) {
  static constexpr std::string_view kIds[] = {"lic_oogata",      "lic_ogata", "lic_chugata", "lic_junchugata",
                                              "lic_jun_chugata", "lic_futsu", "lic_kenin"};
  static constexpr std::string_view kWords[] = {"大型", "中型", "準中型", "普通免許", "二種"};
  std::vector<std::string> entries;
  for (auto key : {"driverLicenses", "licenses"})
    if (const Value* list = field(facts, key); list && list->isArray())
      for (const auto& item : list->items())
        entries.push_back(item.isObject() ? firstText(item, {"id", "type"}) : textOf(&item));
  entries.push_back(firstText(facts, {"licenseType"}));
  for (const auto& raw : entries) {
    const std::string e = lowerAscii(raw);
    if (e.empty()) continue;
    if (std::find(std::begin(kIds), std::end(kIds), e) != std::end(kIds)) return true;
    for (auto w : kWords)
      if (contains(e, w)) return true;
  }
  return false;
}

// Any one hint is enough: a foreign flag, a foreign origin, or any text in the issue date or
// licence number. A bare licenseIssueDate therefore counts.
bool hasForeignLicence(const Value& facts) {
  const std::string origin = firstText(facts, {"licenseOrigin"});
  return anyTruthy(facts, {"hasForeignLicense", "foreignLicenseOnly"}) || origin == "foreign_gaimen" ||
         origin == "foreign" || !firstText(facts, {"foreignLicenseIssueDate", "licenseIssueDate"}).empty() ||
         !firstText(facts, {"foreignLicenseNumber"}).empty();
}

}  // namespace

// The text is uppercased first, so "b" and "lane_b" both give TRACK_B_IN_JP_CONVERT. Empty or
// unknown text gives TRACK_PREP, indistinguishable from an explicit prep.
std::string normalizeTrack(std::string_view track) {
  const Value text{std::string(track)};
  const std::string t = upperAscii(textOf(&text));
  if (t == kTrackC || t == "C" || t == "LANE_C" || t == "LANE_C_DIRECT") return kTrackC;
  if (t == kTrackB || t == "B" || t == "LANE_B" || t == "LANE_B_IN_JAPAN_SSW") return kTrackB;
  if (t == kTrackA || t == "A" || t == "LANE_A" || t == "LANE_A_OVERSEAS_PREP") return kTrackA;
  return kTrackPrep;
}

bool isUnrestrictedVisa(const std::string& visa) { return isOneOf(visa, kUnrestricted); }
bool isSsw1Visa(const std::string& visa) { return isOneOf(visa, kSsw1); }
bool isSwitchableVisa(const std::string& visa) { return isOneOf(visa, kSwitchable); }
bool isShortStayVisa(const std::string& visa) {
  const std::string v = lowerAscii(visa);
  return v == "短期滞在" || v == "short_term_stay";
}

std::string visaOf(const Value& facts) { return firstText(facts, {"visaStatus", "residenceStatus"}); }

// A residesInJapan field, even false, decides alone; residenceCountry is read only without it.
bool residesInJapan(const Value& facts) {
  if (const Value* v = field(facts, "residesInJapan")) return truthy(v);
  const std::string country = lowerAscii(firstText(facts, {"residenceCountry"}));
  return country == "jp" || country == "japan" || country == "日本" || country == "yaponiya";
}

bool japaneseLicenseFlag(const Value& facts) {
  if (const Value* v = field(facts, "hasJapaneseLicense")) return truthy(v);
  return firstText(facts, {"licenseOrigin"}) == "jp_license";
}

// Two routes, both closed by foreignLicenseOnly: an explicit flag, or residence in Japan with a
// Japanese licence entry. The second route is also closed when hasJapaneseLicense is explicitly
// false, so a resident's "普通免許" entry cannot override a declared no.
bool holdsJapaneseLicense(const Value& facts) {
  const bool foreignOnly = truthy(field(facts, "foreignLicenseOnly"));
  if ((japaneseLicenseFlag(facts) || truthy(field(facts, "japaneseLicenseHeld"))) && !foreignOnly) return true;
  const bool resident = residesInJapan(facts) || firstText(facts, {"residenceMode"}) == "in_japan";
  return resident && !foreignOnly && !isFalse(field(facts, "hasJapaneseLicense")) && residentLicenceEntry(facts);
}

// Any truthy video field is enough; otherwise a tenkoVideoMeta object with a truthy id.
bool hasTenkoVideo(const Value& facts) {
  if (anyTruthy(facts, {"tenkoVideoMediaId", "hasTenkoVideo", "tenkoVideo", "tenkoVideoId", "tenkoVideoUrl",
                        "tenkoVideoUploadedAt"}))
    return true;
  const Value* meta = field(facts, "tenkoVideoMeta");
  return meta && meta->isObject() && truthy(field(*meta, "id"));
}

Value classifyCandidateTrack(const Value& input, const Value& options) {
  const Value facts = mergeFacts(input);
  const Day today = referenceDay(facts, options);
  const std::string sector = sectorOf(facts, options);
  const std::string visa = visaOf(facts);
  const bool resident = residesInJapan(facts) || firstText(facts, {"residenceMode"}) == "in_japan";
  const bool holdsJp = holdsJapaneseLicense(facts);
  const std::string licenseClass = inferLicenseClass(facts);
  Value stay = computeGaimenStay(facts, today);
  // Conversion is ready with a Japanese licence already held, or with a foreign licence whose stay
  // result is met within the grace window.
  const bool conversionReady = holdsJp || (hasForeignLicence(facts) && stayAllowsConversion(stay));
  const bool exam = hasValidSectorExam(facts, today);
  const Value language = evaluateJapaneseRequirement(facts, sector, today);
  const int rank = jlptRank(facts);
  const bool jft = hasJftBasic(facts);
  // Truck accepts a jlptRank of 2 or JFT Basic, while other sectors need 3. Either path also
  // accepts the evaluated requirement's met flag.
  const bool languageMet = sector == "truck" ? rank >= 2 || jft || language.find("met")->asBool()
                                             : rank >= 3 || language.find("met")->asBool();

  std::string track;
  Value missing = Value::array();
  // A missing hasZairyuCard counts as held; only an explicit false sends a resident to the abroad
  // rules.
  if (resident && !isShortStayVisa(visa) && !isFalse(field(facts, "hasZairyuCard"))) {
    const bool visaOk =
        isUnrestrictedVisa(visa) || isSsw1Visa(visa) || mentions(visa, kUnrestricted) || mentions(visa, kSsw1);
    // Track C needs all three: a Japanese licence, a truck sector or a class2 or none licence
    // class, and a visa in the unrestricted or SSW1 lists. In this branch only the stay can be
    // reported missing, since exam and language are not checked.
    if (holdsJp && (sector == "truck" || licenseClass == "class2" || licenseClass == "none") && visaOk) track = kTrackC;
    else if (conversionReady) track = kTrackB;
    else {
      track = kTrackPrep;
      missing.push("STAY_90_DAYS");
    }
  } else {
    // Abroad every gap is listed, and Track A follows only when none is, so one missing item means
    // prep.
    if (!exam) missing.push("SSW_EXAM");
    if (!languageMet) missing.push(sector == "truck" ? "JAPANESE_N4_OR_JFT" : "JAPANESE_N3");
    if (!conversionReady) missing.push("STAY_90_DAYS");
    track = missing.items().empty() ? kTrackA : kTrackPrep;
  }

  const TrackStyle style = styleOf(track);
  Value out = Value::object();
  out.set("track", track);
  out.set("sector", sector);
  const std::string rawSector = firstText(options, {"targetSector"});
  // targetSector echoes the raw option or fact, while sector holds what sectorOf derived.
  out.set("targetSector", rawSector.empty() ? firstText(facts, {"targetSector"}) : rawSector);
  out.set("referenceDate", formatDate(today));
  // This must be read before stay is moved into out two lines below.
  const bool driving = stay.find("requiresDrivingRecordCert")->asBool();
  out.set("stayCalc", std::move(stay));
  out.set("missingItems", std::move(missing));
  out.set("hasTenkoVideo", hasTenkoVideo(facts));
  out.set("hasJapaneseLicense", holdsJp);
  out.set("japaneseLicenseClass", licenseClass);
  out.set("residesInJapan", resident);
  out.set("hasSswExam", exam);
  out.set("meetsLanguage", languageMet);
  out.set("jlptLevel", jlptLevelOf(facts));
  out.set("hasJftBasic", jft);
  out.set("requiresDrivingRecordCert", driving);
  out.set("timelineLabel", style.timeline);
  out.set("badgeColor", style.color);
  return out;
}

namespace {

// Falls back to conditions.<key> when the top-level key is missing, not an array or empty. Items
// whose text is empty are dropped.
std::vector<std::string> listOf(const Value& listing, std::string_view key) {
  const Value* v = field(listing, key);
  if (!v || !v->isArray() || v->items().empty()) {
    const Value* conditions = field(listing, "conditions");
    v = conditions && conditions->isObject() ? field(*conditions, key) : nullptr;
  }
  std::vector<std::string> out;
  if (v && v->isArray())
    for (const auto& item : v->items())
      if (auto t = textOf(&item); !t.empty()) out.push_back(t);
  return out;
}

bool has(const std::vector<std::string>& xs, std::string_view x) {
  return std::find(xs.begin(), xs.end(), x) != xs.end();
}

}  // namespace

// Precedence: a non-empty allowedTracks decides alone and ignores acceptsPrepCandidates. Next
// comes acceptedSswLanes, where either a B lane or an A lane takes Track B. Last come the
// listing's international signals.
bool listingAcceptsTrack(const Value& listing, std::string_view rawTrack) {
  const std::string track = normalizeTrack(rawTrack);
  if (!listing.isObject()) return track != kTrackPrep;
  const bool prep = truthy(field(listing, "acceptsPrepCandidates"));
  if (const auto tracks = listOf(listing, "allowedTracks"); !tracks.empty()) {
    // Entries are normalized too, so an unrecognised entry reads as TRACK_PREP and admits prep
    // candidates.
    return std::any_of(tracks.begin(), tracks.end(), [&](const std::string& t) { return normalizeTrack(t) == track; });
  }
  if (const auto raw = listOf(listing, "acceptedSswLanes"); !raw.empty()) {
    std::vector<std::string> lanes;
    for (const auto& l : raw) lanes.push_back(normalizeTrack(l));
    // Track C is taken by any non-empty lane list.
    if (track == kTrackC) return true;
    if (track == kTrackB) return has(lanes, kTrackB) || has(lanes, kTrackA);
    if (track == kTrackA) return has(lanes, kTrackA);
    return prep;
  }
  if (track == kTrackC) return true;
  if (track == kTrackPrep) return prep;
  const Value* support = field(listing, "foreignerSupport");
  const bool listsSupport =
      (support && support->isArray() && !support->items().empty()) || !firstText(listing, {"foreigners"}).empty();
  // isInternational true accepts A and B, and an explicit false refuses them even with support
  // listed. A missing flag leaves the choice to a non-empty foreignerSupport or foreigners text.
  return !isFalse(field(listing, "isInternational")) && (truthy(field(listing, "isInternational")) || listsSupport);
}

}  // namespace zelvo::ssw
