#include "listings/validate.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "listings/text_scan.hpp"
#include "places/strings.hpp"

namespace zelvo::listings {
namespace {

using json::Value;

struct Errors {
  std::vector<std::pair<std::string, std::string>> list;
  void add(std::string field, std::string message) { list.emplace_back(std::move(field), std::move(message)); }
  bool empty() const { return list.empty(); }
};

Value failure(const Errors& e) {
  Value v = Value::object();
  v.set("isValid", false);
  v.set("status", 400);
  v.set("error", "Bad Request");
  v.set("message", e.list.front().second);
  Value errors = Value::array();
  for (const auto& [field, message] : e.list) {
    Value item = Value::object();
    item.set("field", field);
    item.set("message", message);
    errors.push(std::move(item));
  }
  v.set("errors", std::move(errors));
  return v;
}

Value success(Value data) {
  Value v = Value::object();
  v.set("isValid", true);
  v.set("status", 200);
  v.set("data", std::move(data));
  return v;
}

std::string trimmed(std::string_view s) { return places::trim(s); }

bool nonEmptyString(const Value* v) { return v && v->isString() && !trimmed(v->asString()).empty(); }

// A number from a number or a string with ",", "¥", "$" and spaces removed; nothing for other input.
std::optional<double> looseNumber(const Value* v) {
  if (!v || v->isNull()) return std::nullopt;
  if (v->isNumber()) return std::isfinite(v->asNumber()) ? std::optional<double>(v->asNumber()) : std::nullopt;
  if (!v->isString()) return std::nullopt;
  std::string cleaned;
  for (char c : v->asString())
    if (c != ',' && c != ' ' && c != '$') cleaned += c;
  cleaned = places::replaceAll(cleaned, "¥", "");
  if (cleaned.empty()) return std::nullopt;
  char* end = nullptr;
  const double d = std::strtod(cleaned.c_str(), &end);
  if (!end || *end != '\0' || !std::isfinite(d)) return std::nullopt;
  return d;
}

double round6(double d) { return std::round(d * 1e6) / 1e6; }

// The numbers written in a salary text, thousands separators included ("¥250,000〜¥300,000").
std::vector<double> numbersIn(std::string_view s) {
  std::vector<double> out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') continue;
    std::string digits;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == ',' && !digits.empty()))) {
      if (s[i] != ',') digits += s[i];
      ++i;
    }
    if (i < s.size() && s[i] == '.' && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9') {
      digits += '.';
      ++i;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') digits += s[i++];
    }
    out.push_back(std::strtod(digits.c_str(), nullptr));
  }
  return out;
}

// Location from `location` (object) or the flat prefecture/lat/lng; appends errors; returns the cleaned
// location object.
Value checkLocation(const Value& payload, Errors& errors) {
  const Value* given = payload.find("location");
  const bool hasObject = given && given->isObject();
  const bool hasFlat = payload.find("prefecture") || payload.find("lat") || payload.find("lng");
  if (!hasObject && !hasFlat) {
    errors.add("location", "Location object with prefecture, lat, and lng is required.");
    return Value();
  }
  Value location = hasObject ? *given : Value::object();
  const Value& src = hasObject ? *given : payload;
  const Value* prefecture = src.find("prefecture");
  if (hasObject && !nonEmptyString(prefecture)) prefecture = payload.find("prefecture");
  if (!nonEmptyString(prefecture)) errors.add("location.prefecture", "Prefecture is required.");
  else location.set("prefecture", trimmed(prefecture->asString()));
  const Value* city = src.find("city");
  if (!(city && city->isString()) && hasObject) city = payload.find("city");
  if (city && city->isString()) location.set("city", trimmed(city->asString()));

  const auto coordinate = [&](const char* key) {
    const Value* v = src.find(key);
    if (!v && hasObject) v = payload.find(key);
    return looseNumber(v);
  };
  const auto lat = coordinate("lat");
  if (!lat || !latitudeInJapan(*lat))
    errors.add("location.lat", "Latitude (lat) must be a valid float within Japan bounds (20.0 to 46.0).");
  else location.set("lat", round6(*lat));
  const auto lng = coordinate("lng");
  if (!lng || !longitudeInJapan(*lng))
    errors.add("location.lng", "Longitude (lng) must be a valid float within Japan bounds (122.0 to 154.0).");
  else location.set("lng", round6(*lng));
  return location;
}

Value trimmedStrings(const Value* v) {
  Value out = Value::array();
  if (v && v->isArray())
    for (const auto& item : v->items())
      if (item.isString()) out.push(trimmed(item.asString()));
  return out;
}

std::string idOr(const Value& payload, const std::string& fallback) {
  const Value* id = payload.find("id");
  if (id && id->isString() && !trimmed(id->asString()).empty()) return trimmed(id->asString());
  if (id && id->isNumber() && std::isfinite(id->asNumber())) return std::to_string(std::llround(id->asNumber()));
  return fallback;
}

std::string createdAtOr(const Value& payload, const std::string& fallback) {
  const Value* at = payload.find("createdAt");
  return at && at->isString() && !at->asString().empty() ? at->asString() : fallback;
}

}  // namespace

Value validateJobPayload(const Value& payload, const NewRecordDefaults& defaults) {
  Errors errors;
  if (!payload.isObject()) {
    errors.add("body", "Payload must be a valid JSON object.");
    return failure(errors);
  }
  if (!nonEmptyString(payload.find("title"))) errors.add("title", "Job title is required and must be a string.");
  if (!nonEmptyString(payload.find("company"))) errors.add("company", "Company name is required and must be a string.");

  // Salary: an object {min, max}, flat minSalary/maxSalary, or the numbers of a salary text.
  std::optional<double> min, max;
  bool fromText = false, present = true;
  const Value* salary = payload.find("salary");
  if (salary && salary->isObject()) {
    min = looseNumber(salary->find("min"));
    max = looseNumber(salary->find("max"));
    if (!salary->find("min") || salary->find("min")->isNull()) present = false;
  } else if (payload.find("minSalary") && !payload.find("minSalary")->isNull()) {
    min = looseNumber(payload.find("minSalary"));
    max = looseNumber(payload.find("maxSalary"));
  } else if (salary && salary->isString() && !trimmed(salary->asString()).empty()) {
    fromText = true;
    const auto numbers = numbersIn(salary->asString());
    min = numbers.empty() ? 0.0 : numbers[0];
    if (numbers.size() > 1 && numbers[1] >= numbers[0]) max = numbers[1];
  } else if (salary && salary->isNumber()) {
    min = looseNumber(salary);
  } else {
    present = false;
  }
  if (!present) {
    errors.add("salary", "Salary object with min value is required.");
  } else if (!min || (*min <= 0 && !(fromText && *min == 0))) {
    errors.add("salary.min", "Minimum salary is required and must be a positive number.");
  } else {
    const Value* rawMax = salary && salary->isObject() ? salary->find("max") : payload.find("maxSalary");
    const bool maxGiven = fromText ? max.has_value() : (rawMax && !rawMax->isNull());
    if (maxGiven && !(max && *max == 0) && (!max || *max < *min))
      errors.add("salary.max", "Maximum salary must be a valid number greater than or equal to minimum salary.");
  }

  Value location = checkLocation(payload, errors);

  const Value* licenses = payload.find("licenses");
  if (!licenses || !licenses->isArray() || licenses->items().empty()) {
    errors.add("licenses", "Licenses array is required and must contain at least one valid license category.");
  } else {
    for (const auto& l : licenses->items())
      if (!nonEmptyString(&l)) {
        errors.add("licenses", "All items in licenses array must be valid strings.");
        break;
      }
  }
  if (!errors.empty()) return failure(errors);

  Value data = Value::object();
  data.set("id", idOr(payload, defaults.id));
  data.set("title", trimmed(payload.str("title")));
  data.set("company", trimmed(payload.str("company")));
  Value salaryOut = Value::object();
  salaryOut.set("min", *min);
  salaryOut.set("max", max && *max > 0 ? Value(*max) : Value());
  data.set("salary", std::move(salaryOut));
  data.set("location", std::move(location));
  data.set("licenses", trimmedStrings(licenses));
  data.set("tags", trimmedStrings(payload.find("tags")));
  data.set("createdAt", createdAtOr(payload, defaults.createdAt));
  return success(std::move(data));
}

Value validateSchoolPayload(const Value& payload, const NewRecordDefaults& defaults) {
  Errors errors;
  if (!payload.isObject()) {
    errors.add("body", "Payload must be a valid JSON object.");
    return failure(errors);
  }
  const Value* name = nonEmptyString(payload.find("name")) ? payload.find("name") : payload.find("title");
  if (!nonEmptyString(name)) errors.add("name", "School name is required and must be a string.");
  Value location = checkLocation(payload, errors);

  Value courses = Value::array();
  const Value* source = payload.find("courses");
  if (!(source && source->isArray() && !source->items().empty())) source = payload.find("licenses");
  if (source && source->isArray()) {
    int position = 0;
    for (const auto& c : source->items()) {
      ++position;
      if (c.isString()) {
        if (!trimmed(c.asString()).empty()) courses.push(trimmed(c.asString()));
      } else if (c.isObject()) {
        Value course = c;
        course.set("name",
                   nonEmptyString(c.find("name")) ? trimmed(c.str("name")) : "Course " + std::to_string(position));
        course.set("license", nonEmptyString(c.find("license")) ? trimmed(c.str("license"))
                              : nonEmptyString(c.find("key"))   ? trimmed(c.str("key"))
                                                                : std::string("AT"));
        const auto price = looseNumber(c.find("price"));
        course.set("price", price ? Value(*price) : Value());
        if (nonEmptyString(c.find("duration"))) course.set("duration", trimmed(c.str("duration")));
        courses.push(std::move(course));
      }
    }
  }
  if (courses.items().empty())
    errors.add("courses", "Driving school must have at least one valid course or license offering.");
  if (!errors.empty()) return failure(errors);

  Value data = Value::object();
  data.set("id", idOr(payload, defaults.id));
  data.set("name", trimmed(name->asString()));
  data.set("location", std::move(location));
  data.set("courses", std::move(courses));
  data.set("createdAt", createdAtOr(payload, defaults.createdAt));
  return success(std::move(data));
}

}  // namespace zelvo::listings
