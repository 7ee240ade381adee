#include "listings/publish_rules.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "listings/listing_form.hpp"
#include "listings/salary_range.hpp"
#include "listings/text_scan.hpp"
#include "listings/validate.hpp"
#include "places/coords.hpp"
#include "places/strings.hpp"
#include "text/normalize.hpp"

namespace zelvo::listings {
namespace {

using json::Value;

constexpr std::string_view kCarCommute = "マイカー通勤可";

std::string textAt(const Value& r, std::string_view key) {
  const Value* v = r.isObject() ? r.find(key) : nullptr;
  if (!v) return "";
  if (v->isString()) return places::trim(text::trimWhitespace(v->asString()));
  if (v->isNumber() && std::isfinite(v->asNumber())) {
    const double d = v->asNumber();
    return d == std::floor(d) ? std::to_string(static_cast<long long>(d)) : std::to_string(d);
  }
  return "";
}
std::string firstTextAt(const Value& r, std::initializer_list<std::string_view> keys) {
  for (auto k : keys)
    if (auto t = textAt(r, k); !t.empty()) return t;
  return "";
}
bool flagAt(const Value& r, std::string_view key) {
  const Value* v = r.isObject() ? r.find(key) : nullptr;
  return v && ((v->isBool() && v->asBool()) || (v->isString() && (v->asString() == "true" || v->asString() == "yes")));
}
std::vector<std::string> stringsAt(const Value& r, std::initializer_list<std::string_view> keys) {
  for (auto key : keys) {
    const Value* v = r.isObject() ? r.find(key) : nullptr;
    std::vector<std::string> out;
    if (v && v->isArray())
      for (const auto& item : v->items())
        if (item.isString() && !places::trim(item.asString()).empty()) out.push_back(places::trim(item.asString()));
    if (v && v->isString() && !places::trim(v->asString()).empty()) out.push_back(places::trim(v->asString()));
    if (!out.empty()) return out;
  }
  return {};
}
std::optional<double> numberAt(const Value& r, std::string_view key) {
  const Value* v = r.isObject() ? r.find(key) : nullptr;
  if (v && v->isNumber() && std::isfinite(v->asNumber())) return v->asNumber();
  if (v && v->isString() && !v->asString().empty()) {
    char* end = nullptr;
    const double d = std::strtod(v->asString().c_str(), &end);
    if (end && *end == '\0' && std::isfinite(d)) return d;
  }
  return std::nullopt;
}
Value stringArray(const std::vector<std::string>& items) {
  Value out = Value::array();
  for (const auto& s : items) out.push(s);
  return out;
}

bool mentionsAny(std::string_view s, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return places::contains(s, w); });
}

struct Resubmission {
  bool resubmit = false;
  std::string previousStatus;
};

Resubmission resubmissionOf(const Value& form) {
  const std::string previous = firstTextAt(form, {"previousStatus", "_origStatus", "status"});
  const Value* moderation = form.find("moderation");
  if (!(moderation && moderation->isObject())) moderation = form.find("_origModeration");
  const bool hidden = moderation && moderation->isObject() && flagAt(*moderation, "hidden");
  Resubmission r;
  r.resubmit = needsResubmission(flagAt(form, "resubmit"), previous, hidden);
  if (r.resubmit) r.previousStatus = previous.empty() || previous == "active" ? "rejected" : previous;
  return r;
}

void setStatusFields(Value& out, const Value& form) {
  const Resubmission r = resubmissionOf(form);
  out.set("status", r.resubmit ? "pending" : "active");
  out.set("resubmit", r.resubmit);
  if (r.resubmit) {
    out.set("previousStatus", r.previousStatus);
    Value moderation = Value::object();
    moderation.set("hidden", true);
    moderation.set("status", "pending");
    out.set("moderation", std::move(moderation));
  }
}

void setCoordinates(Value& out, const Value& form) {
  const std::string prefecture = firstTextAt(form, {"prefecture"});
  const std::string city = firstTextAt(form, {"detailAddress", "city"});
  const auto c = publishCoordinates(!textAt(form, "id").empty(), prefecture, city, textAt(form, "_origPrefecture"),
                                    textAt(form, "_origDetailAddress"), numberAt(form, "lat"), numberAt(form, "lng"));
  out.set("lat", c.lat);
  out.set("lng", c.lng);
}

void setStation(Value& out, const Value& form) {
  const std::string station = textAt(form, "nearestStation");
  out.set("nearestStation", station == kCarCommute ? "" : station);
  out.set("carCommuteOk", flagAt(form, "carCommuteOk") || station == kCarCommute);
}

}  // namespace

std::vector<std::string> inferJobLicences(std::string_view title, std::string_view subcategory) {
  const std::string s = lowerAscii(text::normalizeCompat(title)) + " " + std::string(subcategory);
  if (mentionsAny(s, {"大型二種", "バス", "driver_bus"})) return {"lic_oogata_nishu"};
  if (mentionsAny(s, {"普通二種", "二種", "タクシー", "ハイヤー", "driver_taxi"})) return {"lic_futsu_nishu"};
  if (mentionsAny(s, {"けん引", "牽引", "トレーラー", "海上コンテナ", "container_trailer"})) return {"lic_kenin"};
  if (mentionsAny(s, {"準中型", "2t", "2トン"})) return {"lic_junchugata"};
  if (mentionsAny(s, {"10t", "10トン", "大型", "長距離", "long_haul_truck"})) return {"lic_oogata"};
  if (mentionsAny(s, {"4t", "4トン", "中型", "ユニック", "driver_truck", "unic_crane_truck", "refrigerated_truck"}))
    return {"lic_chugata"};
  if (mentionsAny(s, {"フォークリフト", "tech_forklift"})) return {"lic_forklift"};
  return {"lic_futsu"};
}

std::vector<std::string> tracksFromLanes(const std::vector<std::string>& lanes) {
  static const std::pair<std::string_view, std::string_view> kTracks[] = {
      {"C", "TRACK_C_JP_READY"}, {"B", "TRACK_B_IN_JP_CONVERT"}, {"A", "TRACK_A_OVERSEAS_SSW"}};
  std::vector<std::string> tracks;
  for (const auto& [lane, track] : kTracks)
    if (std::find(lanes.begin(), lanes.end(), lane) != lanes.end()) tracks.emplace_back(track);
  if (tracks.empty()) tracks.emplace_back("TRACK_C_JP_READY");
  return tracks;
}

LanesAndTracks lanesAndTracks(const std::vector<std::string>& chosen, bool isInternational) {
  LanesAndTracks out;
  for (std::string_view lane : {"C", "B", "A"})
    if (std::find(chosen.begin(), chosen.end(), lane) != chosen.end() && (isInternational || lane != "A"))
      out.lanes.emplace_back(lane);
  if (out.lanes.empty())
    out.lanes = isInternational ? std::vector<std::string>{"C", "B", "A"} : std::vector<std::string>{"C"};
  out.tracks = tracksFromLanes(out.lanes);
  return out;
}

bool needsResubmission(bool resubmitFlag, std::string_view previousStatus, bool moderationHidden) {
  return resubmitFlag || previousStatus == "rejected" || previousStatus == "hidden" || previousStatus == "pending" ||
         moderationHidden;
}

Coordinates2 publishCoordinates(bool editing, std::string_view prefecture, std::string_view city,
                                std::string_view originalPrefecture, std::string_view originalCity,
                                std::optional<double> lat, std::optional<double> lng) {
  const bool sameAddress = editing && places::trim(prefecture) == places::trim(originalPrefecture) &&
                           places::trim(city) == places::trim(originalCity);
  const bool stored = lat && lng && *lat != 0 && *lng != 0 && latitudeInJapan(*lat) && longitudeInJapan(*lng);
  if (sameAddress && stored) return {*lat, *lng};
  const auto c = places::fallbackCoordinates(prefecture, city);
  return {c.lat, c.lng};
}

std::int64_t agencyFeeYen(std::string_view raw) {
  std::string cleaned = text::normalizeCompat(raw);
  for (std::string_view mark : {",", " ", "¥", "円"}) cleaned = places::replaceAll(std::move(cleaned), mark, "");
  char* end = nullptr;
  const double d = std::strtod(cleaned.c_str(), &end);
  if (cleaned.empty() || !end || *end != '\0' || !std::isfinite(d) || d <= 0) return 0;
  return std::llround(std::min(d, 1e12));
}

double agencyFeePercent(std::string_view raw) {
  const std::string cleaned = places::replaceAll(places::trim(text::normalizeCompat(raw)), "%", "");
  char* end = nullptr;
  const double d = std::strtod(cleaned.c_str(), &end);
  if (cleaned.empty() || !end || *end != '\0' || !std::isfinite(d)) return 0;
  return std::clamp(d, 0.0, 100.0);
}

Value jobPublishRules(const Value& form) {
  Value out = Value::object();
  if (!form.isObject()) return out;
  const std::string subcategory = textAt(form, "subcategory");
  auto licences = stringsAt(form, {"licenses", "license"});
  if (licences.empty()) licences = inferJobLicences(textAt(form, "title"), subcategory);
  out.set("licenses", stringArray(licences));
  const std::string category = textAt(form, "category");
  out.set("category", category.empty() ? "delivery_driver" : category);
  out.set("subcategory", subcategory.empty() ? "delivery_local" : subcategory);
  const bool international = flagAt(form, "isInternational");
  const auto lt = lanesAndTracks(stringsAt(form, {"acceptedSswLanes"}), international);
  out.set("isInternational", international);
  out.set("acceptedSswLanes", stringArray(lt.lanes));
  out.set("allowedTracks", stringArray(lt.tracks));
  const auto range = parseSalaryRange(textAt(form, "salary"));
  out.set("minSalary", static_cast<double>(range.min));
  out.set("maxSalary", static_cast<double>(range.max));
  setCoordinates(out, form);
  setStatusFields(out, form);
  setStation(out, form);
  const bool referral = textAt(form, "hasShoukai") == "yes" || flagAt(form, "hasShoukai");
  out.set("shoukaiAmount",
          referral ? static_cast<double>(referralAmount(firstTextAt(form, {"shoukaiFee", "shoukaiAmount"}))) : 0.0);
  if (flagAt(form, "acceptsAgencyPitches")) {
    if (const auto yen = agencyFeeYen(textAt(form, "maxAgencyFeeYen")); yen > 0)
      out.set("maxAgencyFeeYen", static_cast<double>(yen));
    if (const auto pct = agencyFeePercent(textAt(form, "maxAgencyFeePercent")); pct > 0)
      out.set("maxAgencyFeePercent", pct);
  }
  return out;
}

Value schoolPublishRules(const Value& form) {
  Value out = Value::object();
  if (!form.isObject()) return out;
  setCoordinates(out, form);
  setStatusFields(out, form);
  setStation(out, form);
  const std::string said = textAt(form, "hasShoukai");
  const Value* given = form.find("hasShoukai");
  const bool off = said == "no" || (given && given->isBool() && !given->asBool());
  const auto amount = referralAmount(firstTextAt(form, {"shoukaiFee", "shoukaiAmount"}));
  const bool on = !off && (said == "yes" || flagAt(form, "hasShoukai") || amount > 0);
  out.set("hasShoukai", on);
  out.set("shoukaiAmount", on ? static_cast<double>(amount) : 0.0);
  const Value* accommodation = form.find("hasAccommodation");
  if (accommodation && accommodation->isBool()) out.set("hasAccommodation", accommodation->asBool());
  else {
    const auto facilities = stringsAt(form, {"facilities"});
    out.set("hasAccommodation", std::find(facilities.begin(), facilities.end(), "合宿免許") != facilities.end());
  }
  return out;
}

}  // namespace zelvo::listings
