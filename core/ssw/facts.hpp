#pragma once
// The candidate's facts as the skilled-worker rules read them: one flat record merged from the places
// the app and the server keep them, read with the loose truthiness of the forms that wrote them
// (a flag may arrive as true, "yes" or 1; an empty text or 0 counts as not given).
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"
#include "ssw/dates.hpp"

namespace zelvo::ssw {

using json::Value;

// JavaScript truthiness: null, false, 0, NaN and "" are false; every other value (also "false",
// "0", [] and {}) is true. The rules are pinned to it because the forms store flags this loosely.
bool truthy(const Value* v);
// The member when present and not null.
const Value* field(const Value& record, std::string_view key);
// The first member that is truthy (a || b || c).
const Value* firstTruthy(const Value& record, std::initializer_list<std::string_view> keys);
bool anyTruthy(const Value& record, std::initializer_list<std::string_view> keys);
// True only for the literal boolean false (a field "not false" is on unless explicitly switched off).
bool isFalse(const Value* v);
// Text of a string or number member, trimmed; empty otherwise.
std::string textOf(const Value* v);
std::string firstText(const Value& record, std::initializer_list<std::string_view> keys);
// A number or numeric text; nothing for anything else.
std::optional<double> numberOf(const Value* v);
std::optional<Day> dateOf(const Value& record, std::initializer_list<std::string_view> keys);
std::string lowerAscii(std::string_view s);
std::string upperAscii(std::string_view s);
bool contains(std::string_view haystack, std::string_view needle);

// applicantInfo, sswDraft, sswPassport, then the record's own fields, later ones winning.
Value mergeFacts(const Value& record);

// Removes the personal data a candidate record must never carry, at every level of nesting.
struct Sanitized {
  Value record;
  std::vector<std::string> strippedProhibitedFields;  // the prohibited keys found, once each
};
Sanitized sanitizeFacts(const Value& record);
bool isProhibitedField(std::string_view key);
bool isIdentityNumberField(std::string_view key);

// The date the rules count to: options.referenceDate, else the facts' referenceDate, else
// options.nowMillis as a Tokyo date, else 1970-01-01 (the caller always passes one of them).
Day referenceDay(const Value& facts, const Value& options);

// truck, bus or taxi: options.targetSector, else the facts' targetSector; any text naming a bus or a
// taxi in English or Japanese picks that sector, everything else is truck.
std::string sectorOf(const Value& facts, const Value& options);

}  // namespace zelvo::ssw
