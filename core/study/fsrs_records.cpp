/*
 * Schedules a flat array of review records in place, one record at a time. Each record's card
 * numbers are gathered into a CardNumbers and applied to one reused Card through applyCardNumbers,
 * the same path a stored card takes. That card goes through scheduleCard with the record's rating
 * and clock, and the card after the review is written back over the same slots. Rating and Now are
 * left untouched.
 */
#include "study/fsrs_records.hpp"

#include <algorithm>
#include <cmath>

#include "study/fsrs.hpp"
#include "study/progress_state.hpp"

namespace zelvo::study {
namespace {

// The clock as the JSON calls read it: whole milliseconds, 0 when unreadable.
std::int64_t millisOf(double v) {
  // Flooring comes before the clamp, and the clamp keeps the cast inside the int64 range. For
  // example, 1234.9 becomes 1234 and -0.5 becomes -1.
  return std::isfinite(v) ? static_cast<std::int64_t>(std::clamp(std::floor(v), -9e15, 9e15)) : 0;
}

Rating ratingOf(double v) {
  // The comparisons are exact, so 3, 2.5 or NaN all end in Good.
  return v == 1 ? Rating::Again : v == 2 ? Rating::Hard : v == 4 ? Rating::Easy : Rating::Good;
}

}  // namespace

void scheduleRecords(double* records, std::size_t count) {
  Card card;  // reused: the records carry numbers only, so the key and level strings stay empty
  for (std::size_t i = 0; i < count; ++i) {
    double* r = records + i * kScheduleRecordWidth;
    const std::int64_t now = millisOf(r[kRecordNow]);
    CardNumbers in;
    in.state = r[kRecordState];
    in.difficulty = r[kRecordDifficulty];
    in.stability = r[kRecordStability];
    in.reps = r[kRecordReps];
    in.lapses = r[kRecordLapses];
    in.lastReviewAt = timestampFromNumber(r[kRecordLastReviewAt]);
    in.dueAt = timestampFromNumber(r[kRecordDueAt]);
    in.scheduledDays = r[kRecordScheduledDays];
    in.mastery = r[kRecordMastery];
    applyCardNumbers(card, in, now);
    const Card next = scheduleCard(card, ratingOf(r[kRecordRating]), now);
    // The state goes back as its enum number, from 0 for new to 3 for relearning.
    r[kRecordState] = static_cast<double>(static_cast<int>(next.state));
    r[kRecordDifficulty] = next.difficulty;
    r[kRecordStability] = next.stability;
    r[kRecordReps] = static_cast<double>(next.reps);
    r[kRecordLapses] = static_cast<double>(next.lapses);
    // A card that was never reviewed is written back as NaN, the same convention the input uses.
    r[kRecordLastReviewAt] = next.lastReviewAt ? static_cast<double>(*next.lastReviewAt) : NAN;
    r[kRecordDueAt] = static_cast<double>(next.dueAt);
    r[kRecordScheduledDays] = next.scheduledDays;
    r[kRecordMastery] = next.mastery;
  }
}

}  // namespace zelvo::study
