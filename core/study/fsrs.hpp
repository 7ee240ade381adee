#pragma once
// FSRS-5 scheduling of study cards: the published FSRS-5 weights at 90 % target retention, with this
// app's own learning steps (a 10-minute step after a miss, a 1-day step after "hard" on a new card) and
// interval rules for review cards that keep intervals growing from the last scheduled one. Pure: the
// clock is always an argument, and the same card, rating and time always give the same card.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::study {

inline constexpr std::int64_t kDayMs = 86'400'000;
inline constexpr std::int64_t kStepMs = 600'000;  // the 10-minute step after a miss

enum class CardState { New = 0, Learning = 1, Review = 2, Relearning = 3 };
enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct Card {
  std::string key;       // itemType:itemId
  std::string itemType;  // kanji or vocab
  std::string itemId;
  std::string jlpt = "N5";
  CardState state = CardState::New;
  double difficulty = 5;
  double stability = 0;
  std::int64_t reps = 0;
  std::int64_t lapses = 0;
  std::optional<std::int64_t> lastReviewAt;
  std::int64_t dueAt = 0;
  double scheduledDays = 0;
  int mastery = 0;
};

// JavaScript's Math.round (halves towards +infinity), so the engine and the app round alike, also for
// negative values.
double roundHalfUp(double x);
double roundTo(double x, int decimals);

std::string_view stateName(CardState s);
std::optional<CardState> stateFromName(std::string_view name);
// again/hard/good/easy (or 1-4); anything else counts as good.
Rating ratingFromName(std::string_view name);

// A new card for an item, due at `nowMs`.
Card newCard(std::string_view itemType, std::string_view itemId, std::string_view jlpt, std::int64_t nowMs);

Card scheduleCard(const Card& card, Rating rating, std::int64_t nowMs);

// The mastery score 0-100 of a card with these numbers.
int masteryOf(double stability, std::int64_t reps, std::int64_t lapses);

struct IntervalPreview {
  double days = 0;
  std::int64_t dueAt = 0;
  std::string label;
};
// Again, hard, good, easy in that order.
std::array<IntervalPreview, 4> previewIntervals(const Card& card, std::int64_t nowMs);

// "10m", "3d", "2w", "4mo", "1.5y".
std::string formatInterval(double days);

// The FSRS-5 building blocks, exposed for the oracle tests.
namespace fsrs5 {
double initialDifficulty(int grade);
double initialStability(int grade);
double retrievability(double elapsedDays, double stability);
double nextDifficulty(double d, int grade);
double recallStability(double d, double s, double r, int grade);
double lapseStability(double d, double s, double r);
double shortTermStability(double s, int grade);
double intervalDays(double stability);
}  // namespace fsrs5

}  // namespace zelvo::study
