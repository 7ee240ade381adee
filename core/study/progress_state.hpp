#pragma once
// One learner's study progress (review cards, notes, statistics) as the app stores it and the server
// keeps a copy of it: reading any stored or received form into a clean state, the compact wire form, the
// field-wise merge of two copies, and the bookkeeping of a review (counters, daily streak). Pure: the
// time and the learner's local calendar date are arguments.
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "json/json.hpp"
#include "study/fsrs.hpp"

namespace zelvo::study {

// A studio flag kept as either a boolean or a number, exactly as it was stored.
struct StudioFlag {
  enum class Kind { Absent, Bool, Number } kind = Kind::Absent;
  double value = 0;  // 0/1 for booleans
  bool truthy() const { return kind != Kind::Absent && value > 0; }
};

struct Note {
  std::string note;
  std::int64_t traceCount = 0;
  double bestTestScore = 0;
  int mastery = 0;
  std::int64_t updatedAt = 0;
  std::int64_t noteUpdatedAt = 0;
  std::string jlpt;
  StudioFlag readingLocked, meaningLocked, bookmarked, starred;
  bool hasText() const;
};

struct Stats {
  std::int64_t totalReviews = 0;
  std::int64_t streakDays = 0;
  std::string lastStudyDate;  // YYYY-MM-DD or empty
  std::int64_t bestSprintScore = 0;
};

struct ProgressState {
  std::int64_t updatedAt = 0;
  std::map<std::string, Card> cards;
  std::map<std::string, Note> notes;
  Stats stats;
  bool hasContent() const;
};

// The learner's local date and the clock, as the caller sees them.
struct Today {
  std::string date;  // YYYY-MM-DD
  std::int64_t nowMs = 0;
};

// Any timestamp as stored by any version: seconds or milliseconds, number or string, or a date text.
std::optional<std::int64_t> timestampFrom(const json::Value& v);

// The day before a YYYY-MM-DD date (empty for anything else).
std::string previousDate(std::string_view date);

// A streak counts only while the last study day is today or yesterday.
std::int64_t validStreak(const Stats& stats, std::string_view today);

// A numeric timestamp: positive and below 1e11 it is in seconds, else milliseconds; none when not finite,
// not positive or beyond a safe integer.
std::optional<std::int64_t> timestampFromNumber(double n);

// The numbers of a card before they are read: NaN where a value is missing or unreadable.
struct CardNumbers {
  double state = NAN, difficulty = NAN, stability = NAN, reps = NAN, lapses = NAN, scheduledDays = NAN, mastery = NAN;
  std::optional<std::int64_t> lastReviewAt, dueAt;
};
// Every form a card arrives in (object, compact array, numeric batch record) is read by this one rule:
// missing numbers default (difficulty 5, stability 0, counters 0, due now), the rest clamped to range.
void applyCardNumbers(Card& card, const CardNumbers& numbers, std::int64_t nowMs);

// Reads any stored or received state (object or compact cards, seconds or milliseconds, older top-level
// counters, wrong types) into a clean state: every valid card and note kept, nothing else.
ProgressState normalizeProgressState(const json::Value& raw, const Today& today);
Card normalizeCard(std::string_view key, const json::Value& raw, std::int64_t nowMs, bool& valid);

json::Value cardToJson(const Card& c);
json::Value progressToJson(const ProgressState& s);
// The compact wire form: positional cards with rounded numbers and whole seconds, only non-empty notes.
json::Value progressToCompact(const ProgressState& s);

// Why a received compact state cannot be taken at all (not an object, members of the wrong kind, a
// card that is neither an array nor an object), or nullopt when it can be read.
std::optional<std::string> compactStateProblem(const json::Value& raw);

// Both copies combined so that no review, note or counter of either is lost.
ProgressState mergeProgressStates(const ProgressState& local, const ProgressState& incoming, const Today& today);

struct ReviewOptions {
  std::optional<Card> baseCard;  // the card as it was before the first rating on the current screen
  bool isRegrade = false;        // a changed rating replaces the previous one instead of stacking
};
// Schedules the item's card with the rating and updates counters, streak and the kanji note's mastery.
Card recordReview(ProgressState& state, std::string_view itemType, std::string_view itemId, Rating rating,
                  std::string_view jlpt, const ReviewOptions& options, const Today& today);

}  // namespace zelvo::study
