/*
 * Offers and checks interview dates, times and modes for a window of calendar days starting at a
 * given time. interviewDates lists the window's Tokyo dates as zero-padded "YYYY/MM/DD" strings.
 * slashDate rewrites user-entered dates into that form, so window checks are plain string
 * comparisons. interviewEditorStart returns the choices together with the stored values or
 * defaults. interviewScheduleProblem returns the first error code it finds, or an empty string
 * when the schedule is acceptable.
 */
#include "listings/interview_schedule.hpp"

#include <algorithm>
#include <cstdio>

#include "accounts/registration_calls.hpp"
#include "places/strings.hpp"
#include "text/normalize.hpp"

namespace zelvo::listings {
namespace {

// Zero padding gives every date the same form, which the string comparisons in inWindow rely on.
std::string format(const accounts::CivilDate& d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", d.year, d.month, d.day);
  return buf;
}

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int daysIn(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Expects m in 1..12; slashDate checks the month before calling this.
  return m == 2 && leap(y) ? 29 : kDays[m - 1];
}

// A non-object record, a missing key or a non-string value all give "".
std::string textOf(const json::Value& r, std::string_view key) {
  const json::Value* v = r.isObject() ? r.find(key) : nullptr;
  return v && v->isString() ? places::trim(text::normalizeCompat(v->asString())) : "";
}

// Rebuilds the date list on each call.
bool inWindow(const std::string& date, std::int64_t nowMillis) {
  const auto dates = interviewDates(nowMillis);
  return std::find(dates.begin(), dates.end(), date) != dates.end();
}

bool isSlot(std::string_view time) {
  return std::find(kInterviewSlots.begin(), kInterviewSlots.end(), time) != kInterviewSlots.end();
}

}  // namespace

std::vector<std::string> interviewDates(std::int64_t nowMillis) {
  std::vector<std::string> out;
  // Rounds toward negative infinity, so -1500 ms gives -2 s and stays on the right day.
  const std::int64_t seconds = nowMillis >= 0 ? nowMillis / 1000 : -((-nowMillis + 999) / 1000);
  for (int day = 0; day < kInterviewWindowDays; ++day)
    out.push_back(format(accounts::tokyoDate(seconds + day * 86400LL)));
  return out;
}

std::string slashDate(std::string_view raw) {
  const std::string s = places::trim(text::normalizeCompat(raw));
  int y = 0, m = 0, d = 0, used = 0;
  char sep1 = 0, sep2 = 0;
  // %n records how many characters were consumed, for the full-length check below.
  if (std::sscanf(s.c_str(), "%4d%c%2d%c%2d%n", &y, &sep1, &m, &sep2, &d, &used) != 5) return "";
  // Rejects trailing text and mixed separators; a hyphenated date with one-digit month and day
  // comes back slash-separated and zero-padded.
  if (static_cast<std::size_t>(used) != s.size() || sep1 != sep2 || (sep1 != '/' && sep1 != '-')) return "";
  if (y < 1900 || y > 9999 || m < 1 || m > 12 || d < 1 || d > daysIn(y, m)) return "";
  return format({y, m, d});
}

std::string interviewDateInWindow(std::string_view date, std::int64_t nowMillis) {
  const std::string slashed = slashDate(date);
  // An unparsable date or one outside the window falls back to the first day of the window.
  return !slashed.empty() && inWindow(slashed, nowMillis) ? slashed : interviewDates(nowMillis).front();
}

std::string interviewMode(std::string_view raw) {
  const std::string mode = places::trim(raw);
  // "phone" is an alias for "audio"; any other unknown mode gives "".
  if (mode == "phone") return "audio";
  return mode == "video" || mode == "audio" || mode == "in_person" ? mode : "";
}

json::Value interviewEditorStart(const json::Value& stored, std::int64_t nowMillis) {
  json::Value dates = json::Value::array();
  for (auto& d : interviewDates(nowMillis)) dates.push(std::move(d));
  json::Value slots = json::Value::array();
  for (auto slot : kInterviewSlots) slots.push(std::string(slot));
  json::Value modes = json::Value::array();
  for (auto mode : kInterviewModes) modes.push(std::string(mode));
  const std::string time = textOf(stored, "time");
  const std::string mode = interviewMode(textOf(stored, "mode"));
  json::Value out = json::Value::object();
  out.set("dates", std::move(dates));
  out.set("slots", std::move(slots));
  out.set("modes", std::move(modes));
  out.set("date", interviewDateInWindow(textOf(stored, "date"), nowMillis));
  // The stored time is not checked against kInterviewSlots; only an empty one falls back to the
  // default.
  out.set("time", time.empty() ? std::string(kDefaultInterviewSlot) : time);
  out.set("mode", mode.empty() ? std::string(kDefaultInterviewMode) : mode);
  return out;
}

std::string interviewScheduleProblem(const json::Value& schedule, std::int64_t nowMillis) {
  if (!schedule.isObject()) return "invalidInterviewDate";
  const std::string date = slashDate(textOf(schedule, "date"));
  if (date.empty() || !inWindow(date, nowMillis)) return "invalidInterviewDate";
  if (!isSlot(textOf(schedule, "time"))) return "invalidInterviewSlot";
  const json::Value* mode = schedule.find("mode");
  // A missing mode is allowed; a present one must be a string that interviewMode accepts, so
  // "phone" passes.
  if (mode && !(mode->isString() && !interviewMode(mode->asString()).empty())) return "invalidInterviewMode";
  // A null proposedSlots is treated like a missing one.
  if (const json::Value* slots = schedule.find("proposedSlots"); slots && !slots->isNull()) {
    if (!slots->isArray()) return "invalidProposedSlot";
    if (slots->items().size() > kMaxProposedSlots) return "tooManyProposedSlots";
    for (const auto& slot : slots->items()) {
      const std::string d = slashDate(textOf(slot, "date"));
      // Each proposed slot must pass the same date, window and slot checks as the main schedule.
      if (d.empty() || !inWindow(d, nowMillis) || !isSlot(textOf(slot, "time"))) return "invalidProposedSlot";
    }
  }
  return "";
}

}  // namespace zelvo::listings
