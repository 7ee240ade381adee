/*
 * Schedules flashcards with the FSRS-5 memory model. The fsrs5 functions compute difficulty,
 * stability and retrievability, and scheduleCard picks a path from the card's state and the
 * rating. Every path ends in missed or scheduled, which through finish count the review, set the
 * due time, round the model values and recompute mastery. previewIntervals runs scheduleCard once
 * per rating, and formatInterval labels the result.
 */
#include "study/fsrs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zelvo::study {
namespace {

// The published FSRS-5 default weights w0...w18.
constexpr std::array<double, 19> kW = {0.40255, 1.18385, 3.173,  15.69105, 7.1949, 0.5345, 1.4604,
                                       0.0046,  1.54575, 0.1192, 1.01925,  1.9395, 0.11,   0.29605,
                                       2.2698,  0.2315,  2.9898, 0.51655,  0.6621};
// Together with kDecay, retrievability is (1 + 19/81 · t/s)^-0.5. At t = s this is (100/81)^-0.5 =
// 0.9, the target retention.
constexpr double kFactor = 19.0 / 81.0;
constexpr double kDecay = -0.5;
constexpr double kTargetRetention = 0.9;

double clampTo(double x, double lo, double hi) { return std::min(hi, std::max(lo, x)); }

std::int64_t intervalMs(double days) { return static_cast<std::int64_t>(roundHalfUp(days * kDayMs)); }

Card finish(Card next, double days, std::int64_t dueAt, std::int64_t nowMs) {
  next.reps += 1;
  next.scheduledDays = days;
  next.dueAt = dueAt;
  next.lastReviewAt = nowMs;
  // Mastery is computed from the rounded stability, so stored and derived values agree.
  next.difficulty = roundTo(next.difficulty, 3);
  next.stability = roundTo(next.stability, 3);
  next.mastery = masteryOf(next.stability, next.reps, next.lapses);
  return next;
}

// A miss in any state: the card comes back after the 10-minute step.
Card missed(Card next, std::int64_t nowMs) {
  // Every Again counts as a lapse, including one on a new card.
  next.lapses += 1;
  // scheduledDays is the same ten minutes expressed in days, so formatInterval shows 10m.
  return finish(std::move(next), 10.0 / 1440.0, nowMs + kStepMs, nowMs);
}

Card scheduled(Card next, double days, std::int64_t nowMs) {
  return finish(std::move(next), days, nowMs + intervalMs(days), nowMs);
}

}  // namespace

// Ties go up: 2.5 gives 3, and -2.5 gives -2.
double roundHalfUp(double x) { return std::floor(x + 0.5); }

double roundTo(double x, int decimals) {
  // Every scheduled card rounds several numbers: a table instead of pow(10, n), which was the
  // scheduler's largest single cost.
  static constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  const double scale = decimals >= 0 && decimals <= 9 ? kScale[decimals] : std::pow(10.0, decimals);
  return roundHalfUp(x * scale) / scale;
}

namespace fsrs5 {

// g is 1–4; a higher first grade gives a lower difficulty, clamped to 1–10.
double initialDifficulty(int g) { return clampTo(kW[4] - std::exp(kW[5] * (g - 1)) + 1, 1, 10); }

// g must be 1–4, indexing the first four weights, with a floor of 0.1.
double initialStability(int g) { return std::max(0.1, kW[g - 1]); }

// No stability gives 0; a negative elapsed time counts as 0, which gives 1.
double retrievability(double t, double s) {
  if (s <= 0) return 0;
  return std::pow(1 + kFactor * std::max(0.0, t) / s, kDecay);
}

double nextDifficulty(double d, int g) {
  // Good leaves d unchanged here, while Again raises it and Easy lowers it in proportion to the
  // distance to 10. The result is then pulled slightly toward the Easy starting difficulty.
  const double damped = d - kW[6] * (g - 3) * (10 - d) / 9;
  return clampTo(kW[7] * initialDifficulty(4) + (1 - kW[7]) * damped, 1, 10);
}

double recallStability(double d, double s, double r, int g) {
  const double hardPenalty = g == 2 ? kW[15] : 1;
  const double easyBonus = g == 4 ? kW[16] : 1;
  // Growth is larger for a lower difficulty, a lower stability and a lower retrievability.
  const double grown = s * (1 + std::exp(kW[8]) * (11 - d) * std::pow(std::max(0.1, s), -kW[9]) *
                                    (std::exp((1 - r) * kW[10]) - 1) * hardPenalty * easyBonus);
  return std::max(0.1, grown);
}

double lapseStability(double d, double s, double r) {
  return std::max(
      0.1, kW[11] * std::pow(d, -kW[12]) * (std::pow(std::max(0.1, s) + 1, kW[13]) - 1) * std::exp((1 - r) * kW[14]));
}

double shortTermStability(double s, int g) {
  return std::max(0.1, std::max(0.1, s) * std::exp(kW[17] * (g - 3 + kW[18])));
}

double intervalDays(double s) {
  // At 90 % retention the factor is exactly 1 (the interval is the rounded stability); it is rounded to
  // 9 decimals first so that floating-point noise cannot turn a stability of x.5 into x.4999...
  static const double factor = roundTo((std::pow(kTargetRetention, 1 / kDecay) - 1) / kFactor, 9);
  // A stability of 0.3 rounds to 0 and is lifted to 1 day.
  return std::max(1.0, roundHalfUp(s * factor));
}

}  // namespace fsrs5

std::string_view stateName(CardState s) {
  switch (s) {
    case CardState::New: return "new";
    case CardState::Learning: return "learning";
    case CardState::Review: return "review";
    case CardState::Relearning: return "relearning";
  }
  return "new";
}

std::optional<CardState> stateFromName(std::string_view name) {
  if (name == "new") return CardState::New;
  if (name == "learning") return CardState::Learning;
  if (name == "review") return CardState::Review;
  if (name == "relearning") return CardState::Relearning;
  return std::nullopt;
}

Rating ratingFromName(std::string_view name) {
  if (name == "again" || name == "1") return Rating::Again;
  if (name == "hard" || name == "2") return Rating::Hard;
  if (name == "easy" || name == "4") return Rating::Easy;
  return Rating::Good;
}

// Any type but vocab becomes kanji and an empty level becomes N5; the card is due at once.
Card newCard(std::string_view itemType, std::string_view itemId, std::string_view jlpt, std::int64_t nowMs) {
  Card c;
  c.itemType = itemType == "vocab" ? "vocab" : "kanji";
  c.itemId = std::string(itemId);
  c.key = c.itemType + ":" + c.itemId;
  c.jlpt = jlpt.empty() ? "N5" : std::string(jlpt);
  c.dueAt = nowMs;
  return c;
}

// Stability 10, 3 reps and 1 lapse give round(24·ln 11) = 58, plus 12, minus 6, so 64. A reviewed
// card never drops below 5, and an unreviewed one is 0.
int masteryOf(double stability, std::int64_t reps, std::int64_t lapses) {
  if (reps <= 0) return 0;
  const double fromStability = std::min(82.0, roundHalfUp(24 * std::log(1 + std::max(0.0, stability))));
  const double fromReps = std::min(18.0, 4.0 * static_cast<double>(reps));
  const double fromLapses = std::min(25.0, 6.0 * static_cast<double>(lapses));
  return static_cast<int>(clampTo(fromStability + fromReps - fromLapses, 5, 100));
}

Card scheduleCard(const Card& card, Rating rating, std::int64_t nowMs) {
  using namespace fsrs5;
  const int g = static_cast<int>(rating);
  Card next = card;

  // A card never reviewed, or with no stability, starts over from the first-rating values whatever
  // its state.
  if (card.state == CardState::New || !card.lastReviewAt || card.stability <= 0) {
    next.difficulty = initialDifficulty(g);
    next.stability = initialStability(g);
    switch (rating) {
      case Rating::Again: next.state = CardState::Learning; return missed(std::move(next), nowMs);
      case Rating::Hard: next.state = CardState::Learning; return scheduled(std::move(next), 1, nowMs);
      case Rating::Good:
        next.state = CardState::Review;
        return scheduled(std::move(next), intervalDays(next.stability), nowMs);
      case Rating::Easy:
        next.state = CardState::Review;
        // Easy on a first rating waits at least 4 days.
        return scheduled(std::move(next), std::max(4.0, intervalDays(next.stability)), nowMs);
    }
  }

  // The memory state before this rating: stability grows from the difficulty the card had when it was
  // last seen (as FSRS defines it); the new difficulty only affects the reviews after this one.
  const double d = card.difficulty;
  const double s = card.stability;
  // Days since the last review; a clock behind it counts as 0.
  const double t = std::max(0.0, static_cast<double>(nowMs - *card.lastReviewAt) / kDayMs);
  next.difficulty = nextDifficulty(d, g);

  if (card.state == CardState::Learning || card.state == CardState::Relearning) {
    if (rating == Rating::Again) {
      next.stability = shortTermStability(s, 1);
      return missed(std::move(next), nowMs);
    }
    const auto stabilityFor = [&](int grade) {
      // Another rating on the same day uses the short-term formula, and after a day or more the
      // full recall formula.
      return t < 1 ? shortTermStability(s, grade) : recallStability(d, s, retrievability(t, s), grade);
    };
    next.stability = stabilityFor(g);
    const double days = std::max(1.0, intervalDays(next.stability));
    if (rating == Rating::Hard) {
      // Hard graduates the card only once its stability reaches one day.
      if (next.stability >= 1) next.state = CardState::Review;
      return scheduled(std::move(next), days, nowMs);
    }
    next.state = CardState::Review;
    if (rating == Rating::Good) return scheduled(std::move(next), days, nowMs);
    // Easy waits at least one day longer than Good would from the same card.
    const double goodDays = std::max(1.0, intervalDays(stabilityFor(3)));
    return scheduled(std::move(next), std::max(goodDays + 1, days), nowMs);
  }

  const double r = retrievability(t, s);
  if (rating == Rating::Again) {
    next.stability = lapseStability(d, s, r);
    next.state = CardState::Relearning;
    return missed(std::move(next), nowMs);
  }
  next.stability = recallStability(d, s, r, g);
  next.state = CardState::Review;
  const double interval = intervalDays(next.stability);
  // The previous interval, rounded; a non-finite one counts as 0.
  const double p = std::isfinite(card.scheduledDays) ? roundHalfUp(card.scheduledDays) : 0;
  double days = 0;
  switch (rating) {
    case Rating::Hard:
      // Hard grows the previous interval by 1.2, but not beyond the model's interval: previous 10
      // and model 25 give 12.
      days = std::max(1.0, std::min(interval, std::max(1.0, roundHalfUp(1.2 * (p != 0 ? p : 1)))));
      break;
    // Good waits at least one day longer than last time.
    case Rating::Good: days = std::max(1.0, std::max(p + 1, interval)); break;
    // For Easy, previous 10 and model 20 give max(12, 25) = 25 days.
    default: days = roundHalfUp(std::max(2.0, std::max(std::max(1.0, p) + 2, 1.25 * interval))); break;
  }
  return scheduled(std::move(next), days, nowMs);
}

std::array<IntervalPreview, 4> previewIntervals(const Card& card, std::int64_t nowMs) {
  std::array<IntervalPreview, 4> out;
  for (int g = 1; g <= 4; ++g) {
    // Each rating starts from the same unchanged card.
    const Card next = scheduleCard(card, static_cast<Rating>(g), nowMs);
    out[g - 1] = {next.scheduledDays, next.dueAt, formatInterval(next.scheduledDays)};
  }
  return out;
}

// 0.25 days gives 360m, 20 gives 3w, 100 gives 3mo, 400 gives 1.1y and 730 gives 2y. Non-finite
// input shows as 1m.
std::string formatInterval(double days) {
  if (!std::isfinite(days)) days = 0;
  char buf[48];
  const auto whole = [&](double v, const char* unit) {
    std::snprintf(buf, sizeof buf, "%.0f%s", v, unit);
    return std::string(buf);
  };
  if (days < 1) return whole(std::max(1.0, roundHalfUp(1440 * days)), "m");
  if (days < 14) return whole(roundHalfUp(days), "d");
  if (days < 60) return whole(roundHalfUp(days / 7), "w");
  if (days < 365) return whole(roundHalfUp(days / 30), "mo");
  const double years = roundTo(days / 365, 1);
  if (years == std::floor(years)) return whole(years, "y");
  std::snprintf(buf, sizeof buf, "%.1fy", years);
  return buf;
}

}  // namespace zelvo::study
