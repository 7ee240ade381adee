/*
 * Reads, writes and merges saved study progress: cards keyed by item, per-item notes, and overall
 * stats. normalizeProgressState accepts loose JSON, such as numbers written as strings, timestamps
 * in seconds, milliseconds or ISO text, and cards as objects or 10-element arrays, and it clamps
 * every field into range. progressToJson writes the full form. progressToCompact writes array
 * cards, timestamps in seconds, and only notes that hold something. mergeProgressStates joins two
 * states: it replaces cards by later review, merges notes field by field, and takes maxima of
 * stats. recordReview schedules a single rating, counts it and advances the day streak.
 */
#include "study/progress_state.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zelvo::study {
namespace {

using json::Value;

// For example, 1.7e9 is read as seconds and becomes 1.7e12 ms, while 1.7e12 is taken as
// milliseconds already.
constexpr double kSecondsBelow = 1e11;  // a positive timestamp below this is in seconds
// Far beyond any real card (FSRS stability reaches about a century after years of "easy"), but small
// enough that a due date computed from it stays a safe integer.
constexpr double kMaxDays = 1e6;

// Returns null for a value that is not an object, so callers can pass a missing or wrongly typed
// section.
const Value* member(const Value& obj, std::string_view key) { return obj.isObject() ? obj.find(key) : nullptr; }

// Accepts finite numbers, and strings that strtod reads to their end. " 12" passes because strtod
// skips leading space, while "12 ", "12abc", "" and "inf" give nothing.
std::optional<double> numberFrom(const Value* v) {
  if (!v) return std::nullopt;
  if (v->isNumber() && std::isfinite(v->asNumber())) return v->asNumber();
  if (v->isString()) {
    const std::string& s = v->asString();
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    if (!s.empty() && end && *end == '\0' && std::isfinite(d)) return d;
  }
  return std::nullopt;
}

double numberOr(const Value* v, double fallback) { return numberFrom(v).value_or(fallback); }

// Floors to a non-negative integer capped at 9e15. For example, 3.9 gives 3 and -2 gives 0, and
// NaN fails d > 0 and also gives 0.
std::int64_t countOf(double d) { return d > 0 ? static_cast<std::int64_t>(std::min(std::floor(d), 9e15)) : 0; }

std::int64_t countFrom(const Value* v) { return countOf(numberOr(v, 0)); }

std::string textFrom(const Value* v) { return v && v->isString() ? v->asString() : std::string(); }

// True for an empty string as well, so a note made only of whitespace counts as having no text.
bool isBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm), and back.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Shifts the year to start in March so the leap day falls at its end. 1970-01-01 gives 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil. previousDate uses it to cross month and year ends, for example
// going back from 2024-03-01 to 2024-02-29.
void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// Reads exactly n ASCII digits starting at 'at'. It returns false on short text or on any
// non-digit, and out may then be partly filled.
bool readDigits(std::string_view s, std::size_t at, std::size_t n, int& out) {
  if (at + n > s.size()) return false;
  out = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

// Checks the YYYY-MM-DD shape, with month 1–12 and day 1–31.
bool isDate(std::string_view s) {
  int y = 0, m = 0, d = 0;
  return s.size() == 10 && readDigits(s, 0, 4, y) && s[4] == '-' && readDigits(s, 5, 2, m) && s[7] == '-' &&
         readDigits(s, 8, 2, d) && m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

// An ISO 8601 date or date-time text. Without a zone it is read as UTC: the engine knows no local time
// zone, and such texts only come from old exports where minutes of offset do not matter.
std::optional<std::int64_t> parseDateText(std::string_view s) {
  int y, mo, d, h = 0, mi = 0, sec = 0, ms = 0;
  if (s.size() < 10 || !readDigits(s, 0, 4, y) || s[4] != '-' || !readDigits(s, 5, 2, mo) || s[7] != '-' ||
      !readDigits(s, 8, 2, d) || mo < 1 || mo > 12 || d < 1 || d > 31)
    return std::nullopt;
  std::size_t i = 10;
  std::int64_t offsetMin = 0;
  // After 'T' or a space, hours and minutes are required and seconds are optional. A fraction
  // keeps only its first three digits as milliseconds, so ".5" gives 500 and ".12345" gives 123. A
  // zone is read only after a time; a bare date must end at character 10.
  if (i < s.size() && (s[i] == 'T' || s[i] == ' ')) {
    if (!readDigits(s, i + 1, 2, h) || i + 3 >= s.size() || s[i + 3] != ':' || !readDigits(s, i + 4, 2, mi))
      return std::nullopt;
    i += 6;
    if (i < s.size() && s[i] == ':') {
      if (!readDigits(s, i + 1, 2, sec)) return std::nullopt;
      i += 3;
      if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1, digits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
          if (digits < 3) ms = ms * 10 + (s[j] - '0');
          ++digits, ++j;
        }
        if (digits == 0) return std::nullopt;
        for (std::size_t k = digits; k < 3; ++k) ms *= 10;
        i = j;
      }
    }
    if (i < s.size() && (s[i] == 'Z' || s[i] == 'z')) ++i;
    else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      int oh, om;
      // The offset may be written +hh:mm or +hhmm. It is subtracted, so "09:00+09:00" becomes
      // 00:00 UTC.
      const std::size_t colon = i + 3 < s.size() && s[i + 3] == ':' ? 1 : 0;
      if (!readDigits(s, i + 1, 2, oh) || !readDigits(s, i + 3 + colon, 2, om)) return std::nullopt;
      offsetMin = (s[i] == '-' ? -1 : 1) * (oh * 60 + om);
      i += 5 + colon;
    }
  }
  // Rejects any leftover text. A seconds value of 60 is accepted and rolls into the next minute.
  if (i != s.size() || h > 23 || mi > 59 || sec > 60) return std::nullopt;
  const std::int64_t days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
  return ((days * 24 + h) * 60 + mi - offsetMin) * 60'000 + sec * 1000 + ms;
}

// Anything other than a bool or a finite number returns the default-constructed flag. Numbers are
// floored and kept at 0 or above, so 2.7 gives 2 and -1 gives 0.
StudioFlag flagFrom(const Value* v) {
  StudioFlag f;
  if (!v) return f;
  if (v->isBool()) f = {StudioFlag::Kind::Bool, v->asBool() ? 1.0 : 0.0};
  else if (v->isNumber() && std::isfinite(v->asNumber()))
    f = {StudioFlag::Kind::Number, std::max(0.0, std::floor(v->asNumber()))};
  return f;
}

// Writes back the flag's original JSON type, so a boolean flag stays boolean.
Value flagToJson(const StudioFlag& f) { return f.kind == StudioFlag::Kind::Bool ? Value(f.value > 0) : Value(f.value); }

Note normalizeNote(const Value& raw) {
  Note n;
  if (!raw.isObject()) return n;
  n.note = textFrom(raw.find("note"));
  n.traceCount = countFrom(raw.find("traceCount"));
  n.bestTestScore = std::clamp(numberOr(raw.find("bestTestScore"), 0), 0.0, 100.0);
  // A missing mastery falls back to the clamped bestTestScore, so a note with a score of 87.6 gets
  // mastery 88.
  n.mastery = static_cast<int>(std::clamp(roundHalfUp(numberOr(raw.find("mastery"), n.bestTestScore)), 0.0, 100.0));
  n.updatedAt = timestampFrom(raw.find("updatedAt") ? *raw.find("updatedAt") : Value()).value_or(0);
  // A missing noteUpdatedAt falls back to updatedAt only when the note has text. A blank note
  // without it reads as never edited.
  n.noteUpdatedAt = timestampFrom(raw.find("noteUpdatedAt") ? *raw.find("noteUpdatedAt") : Value())
                        .value_or(n.hasText() ? n.updatedAt : 0);
  n.jlpt = textFrom(raw.find("jlpt"));
  n.readingLocked = flagFrom(raw.find("readingLocked"));
  n.meaningLocked = flagFrom(raw.find("meaningLocked"));
  n.bookmarked = flagFrom(raw.find("bookmarked"));
  n.starred = flagFrom(raw.find("starred"));
  return n;
}

// Decides which notes the compact form keeps. Neither jlpt nor updatedAt alone counts.
bool noteHoldsSomething(const Note& n) {
  return n.hasText() || n.traceCount > 0 || n.bestTestScore > 0 || n.mastery > 0 || n.noteUpdatedAt > 0 ||
         n.readingLocked.truthy() || n.meaningLocked.truthy() || n.bookmarked.truthy() || n.starred.truthy();
}

// In compact form, fields that are zero, empty or not truthy are omitted. jlpt is written only
// when set, and a flag only when it is not Absent, in both forms.
Value noteToJson(const Note& n, bool compact) {
  Value v = Value::object();
  if (!compact || n.hasText()) v.set("note", n.note);
  if (!compact || n.traceCount > 0) v.set("traceCount", static_cast<double>(n.traceCount));
  if (!compact || n.bestTestScore > 0) v.set("bestTestScore", n.bestTestScore);
  if (!compact || n.mastery > 0) v.set("mastery", n.mastery);
  if (!compact || n.updatedAt > 0) v.set("updatedAt", static_cast<double>(n.updatedAt));
  if (!compact || n.noteUpdatedAt > 0) v.set("noteUpdatedAt", static_cast<double>(n.noteUpdatedAt));
  if (!n.jlpt.empty()) v.set("jlpt", n.jlpt);
  const auto flag = [&](const char* name, const StudioFlag& f) {
    if (f.kind != StudioFlag::Kind::Absent && (!compact || f.truthy())) v.set(name, flagToJson(f));
  };
  flag("readingLocked", n.readingLocked);
  flag("meaningLocked", n.meaningLocked);
  flag("bookmarked", n.bookmarked);
  flag("starred", n.starred);
  return v;
}

// Lock flags: a number on either side wins as the larger count; booleans combine with "or".
StudioFlag mergeLock(const StudioFlag& a, const StudioFlag& b) {
  // For example, Number 0 merged with Bool true gives Number 1, because the Bool side holds 1.0.
  if (a.kind == StudioFlag::Kind::Number || b.kind == StudioFlag::Kind::Number)
    return {StudioFlag::Kind::Number, std::max(a.value, b.value)};
  if (a.kind == StudioFlag::Kind::Absent && b.kind == StudioFlag::Kind::Absent) return {};
  return {StudioFlag::Kind::Bool, (a.truthy() || b.truthy()) ? 1.0 : 0.0};
}

// Bookmarks and stars: the side that touched the note last and has the flag decides.
StudioFlag mergeMark(const StudioFlag& a, const StudioFlag& b, bool incomingLater) {
  // Local wins whenever it has the flag, unless the incoming note is strictly later and has the
  // flag too. Incoming otherwise fills in only a flag that local lacks.
  if (incomingLater && b.kind != StudioFlag::Kind::Absent) return b;
  if (a.kind != StudioFlag::Kind::Absent) return a;
  return b;
}

// The time used to order a note's text. It is 0 without text; otherwise it is noteUpdatedAt, or
// updatedAt if that is unset. The floor of 1 makes any text outrank no text.
std::int64_t textTime(const Note& n) {
  if (!n.hasText()) return 0;
  return n.noteUpdatedAt > 0 ? n.noteUpdatedAt : std::max<std::int64_t>(1, n.updatedAt);
}

// Counters and scores take maxima, so their result does not depend on merge order. The text is
// decided by time. If local has text at 100 and incoming is blank with noteUpdatedAt 150, the
// deletion wins and the text is cleared; at 90, local keeps its text. When both sides have text at
// equal times, local is kept.
Note mergeNotes(const Note& a, const Note& b) {
  Note m = a;
  m.traceCount = std::max(a.traceCount, b.traceCount);
  m.bestTestScore = std::max(a.bestTestScore, b.bestTestScore);
  m.mastery = std::max(a.mastery, b.mastery);
  m.updatedAt = std::max(a.updatedAt, b.updatedAt);
  const std::int64_t tA = textTime(a), tB = textTime(b);
  bool takeIncoming;
  if (b.hasText() && !a.hasText()) takeIncoming = !(a.noteUpdatedAt > tB);  // unless a newer deletion
  else if (a.hasText() && !b.hasText()) takeIncoming = b.noteUpdatedAt > tA;
  else takeIncoming = tB > tA;
  m.note = takeIncoming ? b.note : a.note;
  m.noteUpdatedAt = takeIncoming ? b.noteUpdatedAt : a.noteUpdatedAt;
  // With no text on either side the later deletion time is kept, so an older text arriving later
  // cannot come back over it.
  if (!a.hasText() && !b.hasText()) m.noteUpdatedAt = std::max(a.noteUpdatedAt, b.noteUpdatedAt);
  // Local's jlpt wins unless it is empty.
  m.jlpt = a.jlpt.empty() ? b.jlpt : a.jlpt;
  m.readingLocked = mergeLock(a.readingLocked, b.readingLocked);
  m.meaningLocked = mergeLock(a.meaningLocked, b.meaningLocked);
  // updatedAt decides bookmarks and stars; equal times keep local.
  const bool incomingLater = b.updatedAt > a.updatedAt;
  m.bookmarked = mergeMark(a.bookmarked, b.bookmarked, incomingLater);
  m.starred = mergeMark(a.starred, b.starred, incomingLater);
  return m;
}

// Sets the streak to 0 when the last study date is neither today nor yesterday.
void revalidateStreak(Stats& stats, std::string_view today) { stats.streakDays = validStreak(stats, today); }

}  // namespace

bool Note::hasText() const { return !isBlank(note); }

// An updatedAt or a streak alone does not make a state count as having content.
bool ProgressState::hasContent() const {
  return !cards.empty() || !notes.empty() || stats.totalReviews > 0 || stats.bestSprintScore > 0;
}

// A numeric string follows the same seconds-or-milliseconds rule as a number, so "1700000000"
// gives 1700000000000. Other strings are parsed as ISO dates, and other types give nothing.
std::optional<std::int64_t> timestampFrom(const Value& v) {
  if (v.isString()) {
    if (auto n = numberFrom(&v)) return timestampFrom(Value(*n));
    return parseDateText(v.asString());
  }
  return v.isNumber() ? timestampFromNumber(v.asNumber()) : std::nullopt;
}

std::string previousDate(std::string_view date) {
  // An invalid date gives "". That can never equal a stored lastStudyDate, because validStreak has
  // already returned for an empty one.
  if (!isDate(date)) return {};
  int y = 0, m = 0, d = 0;
  readDigits(date, 0, 4, y), readDigits(date, 5, 2, m), readDigits(date, 8, 2, d);
  std::int64_t py;
  unsigned pm, pd;
  civilFromDays(daysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) - 1, py, pm, pd);
  char buf[32];
  // The %04d format keeps years below 1000 four digits wide, so the result passes isDate again.
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(py), pm, pd);
  return buf;
}

// With today 2024-03-01, a last study date of 2024-02-29 or 2024-03-01 keeps the streak, while
// 2024-02-28 gives 0. This only computes the value; revalidateStreak stores it.
std::int64_t validStreak(const Stats& stats, std::string_view today) {
  if (stats.lastStudyDate.empty()) return 0;
  if (stats.lastStudyDate == today || stats.lastStudyDate == previousDate(today)) return stats.streakDays;
  return 0;
}

// Gives nothing for 0, for negatives, and for values from 9e15 up. 1.5e9 is taken as seconds and
// gives 1.5e12 ms; larger values are floored as milliseconds.
std::optional<std::int64_t> timestampFromNumber(double n) {
  if (!std::isfinite(n)) return std::nullopt;
  if (n > 0 && n < kSecondsBelow) return static_cast<std::int64_t>(std::floor(n * 1000));
  if (n >= kSecondsBelow && n < 9e15) return static_cast<std::int64_t>(std::floor(n));
  return std::nullopt;
}

// Non-finite inputs mean missing. Difficulty defaults to 5 and is kept within 1–10; stability and
// scheduledDays default to 0 and stay within 0..kMaxDays. A state outside 0–3 becomes New, and a
// missing dueAt makes the card due at nowMs. A state of 2.7 passes the range test and truncates to
// 2.
void applyCardNumbers(Card& c, const CardNumbers& n, std::int64_t nowMs) {
  const auto orDefault = [](double v, double fallback) { return std::isfinite(v) ? v : fallback; };
  c.state = std::isfinite(n.state) && n.state >= 0 && n.state <= 3 ? static_cast<CardState>(static_cast<int>(n.state))
                                                                   : CardState::New;
  c.difficulty = std::clamp(orDefault(n.difficulty, 5), 1.0, 10.0);
  c.stability = std::clamp(orDefault(n.stability, 0), 0.0, kMaxDays);
  c.reps = countOf(orDefault(n.reps, 0));
  c.lapses = countOf(orDefault(n.lapses, 0));
  c.lastReviewAt = n.lastReviewAt;
  c.dueAt = n.dueAt.value_or(nowMs);
  c.scheduledDays = std::clamp(orDefault(n.scheduledDays, 0), 0.0, kMaxDays);
  c.mastery = static_cast<int>(std::clamp(roundHalfUp(orDefault(n.mastery, 0)), 0.0, 100.0));
}

// Keys look like prefix:id, and the id is everything after the first colon. "v" and "vocab" map to
// vocab, while any other prefix, or none, maps to kanji; so "v:42" becomes "vocab:42" and "abc"
// becomes "kanji:abc". valid is false for an empty id or for a value that is neither an array nor
// an object.
Card normalizeCard(std::string_view key, const Value& raw, std::int64_t nowMs, bool& valid) {
  Card c;
  const auto colon = key.find(':');
  std::string_view prefix = colon == std::string_view::npos ? std::string_view() : key.substr(0, colon);
  std::string_view id = colon == std::string_view::npos ? key : key.substr(colon + 1);
  c.itemType = prefix == "vocab" || prefix == "v" ? "vocab" : "kanji";
  c.itemId = std::string(id);
  c.key = c.itemType + ":" + c.itemId;
  valid = !c.itemId.empty() && (raw.isArray() || raw.isObject());
  if (!valid) return c;

  // Array cards are positional, in the same order progressToCompact writes them, from jlpt at 0 to
  // mastery at 9. Object cards are read by name.
  const auto at = [&](std::size_t i, const char* name) -> const Value* {
    if (raw.isArray()) return i < raw.items().size() ? &raw.items()[i] : nullptr;
    return raw.find(name);
  };
  // NAN marks a missing or unreadable field, so applyCardNumbers picks its default.
  const auto number = [&](std::size_t i, const char* name) { return numberOr(at(i, name), NAN); };
  const auto timestamp = [&](std::size_t i, const char* name) {
    const Value* v = at(i, name);
    return v ? timestampFrom(*v) : std::nullopt;
  };
  const std::string jlpt = textFrom(at(0, "jlpt"));
  // A missing or empty jlpt defaults to N5.
  c.jlpt = jlpt.empty() ? "N5" : jlpt;
  CardNumbers n;
  // A state given as a name goes through stateFromName, and unknown names give New. A numeric
  // state goes through applyCardNumbers' range check.
  if (const Value* s = at(1, "state"); s && s->isString())
    n.state = static_cast<double>(static_cast<int>(stateFromName(s->asString()).value_or(CardState::New)));
  else n.state = number(1, "state");
  n.difficulty = number(2, "difficulty");
  n.stability = number(3, "stability");
  n.reps = number(4, "reps");
  n.lapses = number(5, "lapses");
  n.lastReviewAt = timestamp(6, "lastReviewAt");
  n.dueAt = timestamp(7, "dueAt");
  n.scheduledDays = number(8, "scheduledDays");
  n.mastery = number(9, "mastery");
  applyCardNumbers(c, n, nowMs);
  return c;
}

ProgressState normalizeProgressState(const Value& raw, const Today& today) {
  ProgressState s;
  if (!raw.isObject()) return s;
  if (const Value* u = raw.find("updatedAt")) s.updatedAt = timestampFrom(*u).value_or(0);
  if (const Value* cards = raw.find("cards"); cards && cards->isObject())
    for (const auto& [key, value] : cards->members()) {
      bool valid = false;
      Card c = normalizeCard(key, value, today.nowMs, valid);
      // Cards are stored under the rebuilt key, so "v:x" and "vocab:x" collapse into one entry,
      // and the one processed last wins.
      if (valid) s.cards[c.key] = std::move(c);
    }
  if (const Value* notes = raw.find("notes"); notes && notes->isObject())
    for (const auto& [key, value] : notes->members())
      if (!key.empty() && value.isObject()) s.notes[key] = normalizeNote(value);
  const Value* stats = raw.find("stats");
  // Reads the count both inside stats and at the top level and keeps the larger: stats 40 with a
  // top-level 55 gives 55. A missing stats section is passed as Value(), which member treats as no
  // object.
  const auto larger = [&](const char* name) {
    return std::max(countFrom(member(stats ? *stats : Value(), name)), countFrom(raw.find(name)));
  };
  s.stats.totalReviews = larger("totalReviews");
  s.stats.bestSprintScore = larger("bestSprintScore");
  if (stats && stats->isObject()) {
    // Reads both streakDays and activeStreakDays and keeps the larger; progressToJson writes both
    // names.
    s.stats.streakDays = std::max(countFrom(stats->find("streakDays")), countFrom(stats->find("activeStreakDays")));
    const std::string date = textFrom(stats->find("lastStudyDate"));
    // A date that fails isDate stays empty, which zeroes the streak on revalidation.
    if (isDate(date)) s.stats.lastStudyDate = date;
  }
  revalidateStreak(s.stats, today.date);
  return s;
}

Value cardToJson(const Card& c) {
  Value v = Value::object();
  v.set("key", c.key);
  v.set("itemType", c.itemType);
  v.set("itemId", c.itemId);
  v.set("jlpt", c.jlpt);
  v.set("state", std::string(stateName(c.state)));
  v.set("difficulty", c.difficulty);
  v.set("stability", c.stability);
  v.set("reps", static_cast<double>(c.reps));
  v.set("lapses", static_cast<double>(c.lapses));
  // A missing lastReviewAt is written as a default Value rather than left out.
  v.set("lastReviewAt", c.lastReviewAt ? Value(static_cast<double>(*c.lastReviewAt)) : Value());
  v.set("dueAt", static_cast<double>(c.dueAt));
  v.set("scheduledDays", c.scheduledDays);
  v.set("mastery", c.mastery);
  return v;
}

// The full form: every card and note, with timestamps in milliseconds. The streak is written under
// both names.
Value progressToJson(const ProgressState& s) {
  Value v = Value::object();
  v.set("version", 1);
  v.set("updatedAt", static_cast<double>(s.updatedAt));
  Value cards = Value::object();
  for (const auto& [key, card] : s.cards) cards.add(key, cardToJson(card));
  v.set("cards", std::move(cards));
  Value notes = Value::object();
  for (const auto& [key, note] : s.notes) notes.add(key, noteToJson(note, false));
  v.set("notes", std::move(notes));
  Value stats = Value::object();
  stats.set("totalReviews", static_cast<double>(s.stats.totalReviews));
  stats.set("streakDays", static_cast<double>(s.stats.streakDays));
  stats.set("activeStreakDays", static_cast<double>(s.stats.streakDays));
  stats.set("lastStudyDate", s.stats.lastStudyDate);
  stats.set("bestSprintScore", static_cast<double>(s.stats.bestSprintScore));
  v.set("stats", std::move(stats));
  return v;
}

Value progressToCompact(const ProgressState& s) {
  // Divides by 1000 and rounds toward negative infinity: 1999 gives 1, -1 gives -1, -1000 gives -1
  // and -1001 gives -2.
  const auto seconds = [](std::int64_t ms) { return static_cast<double>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000)); };
  Value v = Value::object();
  v.set("version", 1);
  v.set("compact", 1);
  v.set("updatedAt", static_cast<double>(s.updatedAt));
  Value cards = Value::object();
  for (const auto& [key, c] : s.cards) {
    Value a = Value::array();
    a.push(c.jlpt);
    // Written as an integer, which normalizeCard reads back through its numeric state branch.
    a.push(static_cast<int>(c.state));
    a.push(roundTo(c.difficulty, 2));
    a.push(roundTo(c.stability, 2));
    a.push(static_cast<double>(c.reps));
    a.push(static_cast<double>(c.lapses));
    // 0 stands for no review. timestampFromNumber gives nothing for 0, so reading the card back
    // restores an empty lastReviewAt.
    a.push(c.lastReviewAt ? seconds(*c.lastReviewAt) : 0.0);
    a.push(seconds(c.dueAt));
    a.push(roundTo(c.scheduledDays, 3));
    a.push(c.mastery);
    cards.add(key, std::move(a));
  }
  v.set("cards", std::move(cards));
  Value notes = Value::object();
  for (const auto& [key, note] : s.notes)
    if (noteHoldsSomething(note)) notes.add(key, noteToJson(note, true));
  v.set("notes", std::move(notes));
  Value stats = Value::object();
  stats.set("totalReviews", static_cast<double>(s.stats.totalReviews));
  stats.set("streakDays", static_cast<double>(s.stats.streakDays));
  // Only streakDays is written here; normalizeProgressState reads either name.
  stats.set("lastStudyDate", s.stats.lastStudyDate);
  stats.set("bestSprintScore", static_cast<double>(s.stats.bestSprintScore));
  v.set("stats", std::move(stats));
  return v;
}

// A structural check that returns the first problem as a message, or nothing. A missing version
// passes, and missing or null sections pass. Array cards must have exactly 10 entries.
std::optional<std::string> compactStateProblem(const Value& raw) {
  if (!raw.isObject()) return "state must be an object";
  if (const Value* version = raw.find("version"); version && !(version->isNumber() && version->asNumber() == 1))
    return "unsupported version";
  for (const char* name : {"cards", "notes", "stats"})
    if (const Value* m = raw.find(name); m && !m->isObject() && !m->isNull())
      return std::string(name) + " must be an object";
  if (const Value* cards = raw.find("cards"); cards && cards->isObject())
    for (const auto& [key, card] : cards->members()) {
      if (card.isArray() ? card.items().size() != 10 : !card.isObject()) return "card " + key + " is malformed";
    }
  if (const Value* notes = raw.find("notes"); notes && notes->isObject())
    for (const auto& [key, note] : notes->members())
      if (!note.isObject()) return "note " + key + " is malformed";
  return std::nullopt;
}

ProgressState mergeProgressStates(const ProgressState& local, const ProgressState& incoming, const Today& today) {
  ProgressState m = local;
  // An incoming card replaces a local one only when its lastReviewAt is strictly later. An
  // incoming card that was never reviewed never replaces one, and ties keep local.
  for (const auto& [key, card] : incoming.cards) {
    auto it = m.cards.find(key);
    if (it == m.cards.end()) m.cards.emplace(key, card);
    else if (card.lastReviewAt && (!it->second.lastReviewAt || *card.lastReviewAt > *it->second.lastReviewAt))
      it->second = card;
  }
  for (const auto& [key, note] : incoming.notes) {
    auto it = m.notes.find(key);
    if (it == m.notes.end()) m.notes.emplace(key, note);
    else it->second = mergeNotes(it->second, note);
  }
  // The string maximum works as a date maximum because stored dates are fixed-width YYYY-MM-DD,
  // and an empty date sorts first.
  m.stats.lastStudyDate = std::max(local.stats.lastStudyDate, incoming.stats.lastStudyDate);
  m.stats.totalReviews = std::max(local.stats.totalReviews, incoming.stats.totalReviews);
  // The larger streak is kept, then checked against today, so a stale maximum drops to 0.
  m.stats.streakDays = std::max(local.stats.streakDays, incoming.stats.streakDays);
  m.stats.bestSprintScore = std::max(local.stats.bestSprintScore, incoming.stats.bestSprintScore);
  revalidateStreak(m.stats, today.date);
  // The merged state's updatedAt is never earlier than nowMs.
  m.updatedAt = std::max({local.updatedAt, incoming.updatedAt, today.nowMs});
  return m;
}

// The base card comes from options.baseCard if given, otherwise the stored card, otherwise a new
// one. The identity fields always come from the fresh card, so a baseCard for another item cannot
// change the key. jlpt overrides the base only when it is given.
Card recordReview(ProgressState& state, std::string_view itemType, std::string_view itemId, Rating rating,
                  std::string_view jlpt, const ReviewOptions& options, const Today& today) {
  const Card fresh = newCard(itemType, itemId, jlpt, today.nowMs);
  Card base = fresh;
  if (options.baseCard) base = *options.baseCard;
  else if (auto it = state.cards.find(fresh.key); it != state.cards.end()) base = it->second;
  base.key = fresh.key, base.itemType = fresh.itemType, base.itemId = fresh.itemId;
  if (!jlpt.empty()) base.jlpt = std::string(jlpt);
  Card next = scheduleCard(base, rating, today.nowMs);
  state.cards[next.key] = next;

  // A regrade still reschedules the card and updates the streak, but it is not counted as a
  // review.
  if (!options.isRegrade) state.stats.totalReviews += 1;
  const std::int64_t streak = validStreak(state.stats, today.date);
  // If today was already recorded, the streak is kept, with a minimum of 1. If the last study date
  // was yesterday with a streak of 4, it becomes 5. An older or empty date restarts it at 1.
  if (state.stats.lastStudyDate == today.date) state.stats.streakDays = std::max<std::int64_t>(1, streak);
  else if (!state.stats.lastStudyDate.empty() && state.stats.lastStudyDate == previousDate(today.date))
    state.stats.streakDays = streak + 1;
  else state.stats.streakDays = 1;
  state.stats.lastStudyDate = today.date;

  // Only kanji cards raise the mastery of a note stored under the bare itemId. Mastery never drops
  // here, and no note is created.
  if (next.itemType == "kanji")
    if (auto it = state.notes.find(next.itemId); it != state.notes.end())
      it->second.mastery = std::max(it->second.mastery, next.mastery);
  state.updatedAt = today.nowMs;
  return next;
}

}  // namespace zelvo::study
