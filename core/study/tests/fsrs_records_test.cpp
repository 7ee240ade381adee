// The numeric batch entry point schedules exactly as the JSON one: the golden scheduling table run
// through records gives the same cards to the last bit, and unreadable numbers are read as the stored
// card reader reads them instead of leaking NaN into a schedule.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "json/json.hpp"
#include "study/calls.hpp"
#include "study/fsrs_records.hpp"
#include "study/progress_state.hpp"

namespace zelvo::study {
namespace {

using Record = std::array<double, kScheduleRecordWidth>;

double numberOf(const json::Value& card, std::string_view name) {
  const json::Value* v = card.find(name);
  return v && v->isNumber() ? v->asNumber() : NAN;
}

Record recordOf(const json::Value& card, double rating, double now) {
  Record r;
  const json::Value* state = card.find("state");
  r[kRecordState] =
      state && state->isString()
          ? static_cast<double>(static_cast<int>(stateFromName(state->asString()).value_or(CardState::New)))
          : NAN;
  r[kRecordDifficulty] = numberOf(card, "difficulty");
  r[kRecordStability] = numberOf(card, "stability");
  r[kRecordReps] = numberOf(card, "reps");
  r[kRecordLapses] = numberOf(card, "lapses");
  r[kRecordLastReviewAt] = numberOf(card, "lastReviewAt");
  r[kRecordDueAt] = numberOf(card, "dueAt");
  r[kRecordScheduledDays] = numberOf(card, "scheduledDays");
  r[kRecordMastery] = numberOf(card, "mastery");
  r[kRecordRating] = rating;
  r[kRecordNow] = now;
  return r;
}

// The record's card in the JSON form, with the strings the record does not carry taken from `like`.
json::Value cardJson(const Record& r, const json::Value& like) {
  Card c;
  c.key = like.str("key"), c.itemType = like.str("itemType"), c.itemId = like.str("itemId"), c.jlpt = like.str("jlpt");
  c.state = static_cast<CardState>(static_cast<int>(r[kRecordState]));
  c.difficulty = r[kRecordDifficulty];
  c.stability = r[kRecordStability];
  c.reps = static_cast<std::int64_t>(r[kRecordReps]);
  c.lapses = static_cast<std::int64_t>(r[kRecordLapses]);
  if (!std::isnan(r[kRecordLastReviewAt])) c.lastReviewAt = static_cast<std::int64_t>(r[kRecordLastReviewAt]);
  c.dueAt = static_cast<std::int64_t>(r[kRecordDueAt]);
  c.scheduledDays = r[kRecordScheduledDays];
  c.mastery = static_cast<int>(r[kRecordMastery]);
  return cardToJson(c);
}

double ratingNumber(const json::Value& v) {
  if (v.isNumber()) return v.asNumber();
  const std::string_view name = v.isString() ? std::string_view(v.asString()) : std::string_view();
  return static_cast<double>(static_cast<int>(ratingFromName(name)));
}

TEST(ScheduleRecords, GoldenTableGivesTheSameCardsAsTheJsonCall) {
  std::ifstream in(std::string(ZELVO_CORE_SOURCE_DIR) + "/golden/study-schedule.json");
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = json::parse(text.str());
  ASSERT_TRUE(doc && doc->find("scheduleCard"));
  const auto& cases = doc->find("scheduleCard")->items();
  // All cases in one call, as a batch is meant to be used.
  std::vector<double> records;
  for (const auto& c : cases) {
    const auto& args = c.find("args")->items();
    const Record r = recordOf(args[0], ratingNumber(args[1]), args[2].asNumber());
    records.insert(records.end(), r.begin(), r.end());
  }
  scheduleRecords(records.data(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Record r;
    std::copy_n(records.begin() + static_cast<std::ptrdiff_t>(i * kScheduleRecordWidth), kScheduleRecordWidth,
                r.begin());
    const json::Value& expect = *cases[i].find("expect");
    EXPECT_EQ(json::write(cardJson(r, expect)), json::write(expect)) << cases[i].str("note");
  }
}

TEST(ScheduleRecords, UnreadableNumbersAreReadLikeAStoredCard) {
  const double now = 1.7e12;
  const double inf = INFINITY;
  // Each record against the same card sent through the JSON call as an object with unreadable fields.
  const std::vector<std::pair<Record, std::string>> cases = {
      {{NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN, 3, now}, R"({"itemId":"a"})"},
      {{7, inf, -inf, -4, 1e300, -1, 0, -2, 400, 9, now},
       R"({"itemId":"a","state":7,"difficulty":"x","stability":null,"reps":-4,"lapses":1e300,"lastReviewAt":-1,"dueAt":0,"scheduledDays":-2,"mastery":400})"},
      {{2, 5, 10, 3, 0, 1.6999e9, 1.7e9, 10, 0, 1, now},
       R"({"itemId":"a","state":"review","difficulty":5,"stability":10,"reps":3,"lastReviewAt":1699900000,"dueAt":1700000000,"scheduledDays":10})"},
  };
  for (const auto& [input, cardText] : cases) {
    Record r = input;
    scheduleRecords(r.data(), 1);
    const auto card = json::parse(cardText);
    ASSERT_TRUE(card);
    json::Value args = json::Value::array();
    args.push(*card);
    args.push(input[kRecordRating]);
    args.push(now);
    const json::Value viaJson = *call("scheduleCard", args);
    EXPECT_EQ(json::write(cardJson(r, viaJson)), json::write(viaJson)) << cardText;
    for (std::size_t f = 0; f < kRecordRating; ++f)
      EXPECT_TRUE(f == kRecordLastReviewAt || std::isfinite(r[f])) << cardText << " field " << f;
    EXPECT_EQ(r[kRecordNow], now);
  }
}

}  // namespace
}  // namespace zelvo::study
