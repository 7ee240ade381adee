#include "ssw/facts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zelvo::ssw {

bool truthy(const Value* v) {
  if (!v) return false;
  switch (v->type()) {
    case Value::Type::Null: return false;
    case Value::Type::Bool: return v->asBool();
    case Value::Type::Number: return v->asNumber() != 0 && !std::isnan(v->asNumber());
    case Value::Type::String: return !v->asString().empty();
    default: return true;
  }
}

const Value* field(const Value& record, std::string_view key) {
  const Value* v = record.isObject() ? record.find(key) : nullptr;
  return v && !v->isNull() ? v : nullptr;
}

const Value* firstTruthy(const Value& record, std::initializer_list<std::string_view> keys) {
  for (auto key : keys)
    if (const Value* v = field(record, key); truthy(v)) return v;
  return nullptr;
}

bool anyTruthy(const Value& record, std::initializer_list<std::string_view> keys) {
  return firstTruthy(record, keys) != nullptr;
}

bool isFalse(const Value* v) { return v && v->isBool() && !v->asBool(); }

std::string textOf(const Value* v) {
  if (!v) return {};
  std::string s;
  if (v->isString()) s = v->asString();
  else if (v->isNumber() && std::isfinite(v->asNumber())) s = json::write(*v);
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string firstText(const Value& record, std::initializer_list<std::string_view> keys) {
  for (auto key : keys)
    if (auto t = textOf(field(record, key)); !t.empty()) return t;
  return {};
}

std::optional<double> numberOf(const Value* v) {
  if (!v) return std::nullopt;
  if (v->isNumber()) return std::isfinite(v->asNumber()) ? std::optional<double>(v->asNumber()) : std::nullopt;
  const std::string t = textOf(v);
  if (t.empty() || !v->isString()) return std::nullopt;
  char* end = nullptr;
  const double d = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

std::optional<Day> dateOf(const Value& record, std::initializer_list<std::string_view> keys) {
  // Aliases are alternatives (a || b): the first given text decides, even when it is not a date.
  const std::string t = firstText(record, keys);
  return t.empty() ? std::nullopt : parseDate(t);
}

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string upperAscii(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool contains(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != std::string_view::npos;
}

Value mergeFacts(const Value& record) {
  Value out = Value::object();
  if (!record.isObject()) return out;
  for (auto key : {"applicantInfo", "sswDraft", "sswPassport"})
    if (const Value* part = record.find(key); part && part->isObject())
      for (const auto& [k, v] : part->members()) out.set(k, v);
  for (const auto& [k, v] : record.members()) out.set(k, v);
  return out;
}

bool isProhibitedField(std::string_view key) {
  static constexpr std::string_view kProhibited[] = {
      "myNumber", "kojinBango",       "honseki",         "birthplace",   "birthPlace",   "shusshinchi",
      "religion", "politicalBeliefs", "unionMembership", "familyIncome", "familyAssets", "rawMedicalDiagnosis"};
  return std::find(std::begin(kProhibited), std::end(kProhibited), key) != std::end(kProhibited);
}

bool isIdentityNumberField(std::string_view key) {
  static constexpr std::string_view kNumbers[] = {"passportNumber", "zairyuCardNumber", "residenceCardNumber",
                                                  "bankAccountNumber", "driverLicenseNumber"};
  return std::find(std::begin(kNumbers), std::end(kNumbers), key) != std::end(kNumbers);
}

namespace {

Value strip(const Value& v, std::vector<std::string>& found, int depth) {
  if (depth > 32) return Value();
  if (v.isArray()) {
    Value out = Value::array();
    for (const auto& item : v.items()) out.push(strip(item, found, depth + 1));
    return out;
  }
  if (!v.isObject()) return v;
  Value out = Value::object();
  for (const auto& [k, child] : v.members()) {
    if (isProhibitedField(k)) {
      if (std::find(found.begin(), found.end(), k) == found.end()) found.push_back(k);
      continue;
    }
    if (isIdentityNumberField(k)) continue;
    out.set(k, strip(child, found, depth + 1));
  }
  return out;
}

}  // namespace

Sanitized sanitizeFacts(const Value& record) {
  Sanitized s;
  s.record = strip(record, s.strippedProhibitedFields, 0);
  return s;
}

Day referenceDay(const Value& facts, const Value& options) {
  for (const Value* source : {&options, &facts})
    if (auto d = dateOf(*source, {"referenceDate"})) return *d;
  if (auto ms = numberOf(field(options, "nowMillis"))) return tokyoDayAtMillis(static_cast<std::int64_t>(*ms));
  return 0;
}

std::string sectorOf(const Value& facts, const Value& options) {
  std::string raw = firstText(options, {"targetSector"});
  if (raw.empty()) raw = firstText(facts, {"targetSector"});
  const std::string t = lowerAscii(raw);
  if (contains(t, "bus") || contains(t, "バス")) return "bus";
  if (contains(t, "taxi") || contains(t, "タクシー")) return "taxi";
  return "truck";
}

}  // namespace zelvo::ssw
