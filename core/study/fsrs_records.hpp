#pragma once
// Scheduling a long list of reviews in one call over a flat array of numbers: a deck replayed, a bulk
// import, the app's review history. One JSON object per card would cost more than the scheduling itself,
// so each review is a fixed-width record of doubles that the caller writes straight into memory.
#include <cstddef>

namespace zelvo::study {

// The fields of one record, in order. State..Mastery are the card before the review (read exactly as
// a stored card is read: NaN or out-of-range values default or clamp, LastReviewAt NaN means never,
// timestamps below 1e11 are seconds) and are overwritten with the card after it; Rating (1 again,
// 2 hard, 3 good, 4 easy, anything else good) and Now (epoch ms) describe the review and stay as given.
enum ScheduleField : std::size_t {
  kRecordState,  // 0 new, 1 learning, 2 review, 3 relearning
  kRecordDifficulty,
  kRecordStability,
  kRecordReps,
  kRecordLapses,
  kRecordLastReviewAt,  // epoch ms, NaN when never reviewed
  kRecordDueAt,         // epoch ms
  kRecordScheduledDays,
  kRecordMastery,
  kRecordRating,
  kRecordNow,
  kScheduleRecordWidth
};

// Schedules `count` records of kScheduleRecordWidth doubles in place.
void scheduleRecords(double* records, std::size_t count);

}  // namespace zelvo::study
