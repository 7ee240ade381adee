/*
 * Maps the study engine's function names to handlers over positional JSON arguments. Each handler
 * reads its arguments through Args and rebuilds engine types from the JSON (cards through
 * normalizeCard, states through normalizeProgressState). It then calls the engine and turns the
 * result back into JSON. call tries this table first and hands any other name to the handwriting
 * calls.
 */
#include "study/calls.hpp"

#include <cmath>
#include <functional>
#include <unordered_map>

#include "study/fsrs.hpp"
#include "study/handwriting.hpp"
#include "study/progress_state.hpp"

namespace zelvo::study {
namespace {

using json::Value;

// Holds a reference, so the wrapped array must outlive it. Reading past the end, or from a
// non-array, yields one shared null, so a missing argument reads as null, an empty string or 0.
struct Args {
  const Value& v;
  const Value& at(std::size_t i) const {
    static const Value kNull;
    return v.isArray() && i < v.items().size() ? v.items()[i] : kNull;
  }
  std::string_view str(std::size_t i) const {
    return at(i).isString() ? std::string_view(at(i).asString()) : std::string_view();
  }
  double number(std::size_t i) const {
    const Value& a = at(i);
    // NaN and infinities read as 0 as well, so a missing clock is epoch 0.
    return a.isNumber() && std::isfinite(a.asNumber()) ? a.asNumber() : 0;
  }
  std::int64_t millis(std::size_t i) const {
    const double d = number(i);
    // Clamped before the cast so a huge number cannot overflow int64: 1e300 gives 9e15.
    return static_cast<std::int64_t>(std::clamp(std::floor(d), -9e15, 9e15));
  }
  Today today(std::size_t nowAt, std::size_t dateAt) const { return {std::string(str(dateAt)), millis(nowAt)}; }
};

// Only 1, 2 and 4 pick a rating by number; 3 and every other number, such as 0 or 7, read as Good.
Rating ratingOf(const Value& v) {
  if (v.isNumber()) {
    const double n = v.asNumber();
    return n == 1 ? Rating::Again : n == 2 ? Rating::Hard : n == 4 ? Rating::Easy : Rating::Good;
  }
  return ratingFromName(v.isString() ? std::string_view(v.asString()) : std::string_view());
}

// A card handed in by the app: its own key when it has one, else built from type and id.
Card cardOf(const Value& raw, std::int64_t nowMs) {
  std::string key = std::string(raw.str("key"));
  // With neither field the key is ":".
  if (key.empty()) key = std::string(raw.str("itemType")) + ":" + std::string(raw.str("itemId"));
  bool valid = false;
  return normalizeCard(key, raw, nowMs, valid);
}

Value previewJson(const Card& card, std::int64_t nowMs) {
  Value out = Value::array();
  for (const auto& p : previewIntervals(card, nowMs)) {
    Value v = Value::object();
    v.set("days", p.days);
    v.set("dueAt", static_cast<double>(p.dueAt));
    v.set("label", p.label);
    out.push(std::move(v));
  }
  return out;
}

using Handler = std::function<Value(const Args&)>;

const std::unordered_map<std::string_view, Handler>& handlers() {
  // Built once, on first use, and shared by call and functionNames.
  static const std::unordered_map<std::string_view, Handler> table = {
      // (card, rating, nowMs) -> the card after the rating.
      {"scheduleCard",
       [](const Args& a) {
         return cardToJson(scheduleCard(cardOf(a.at(0), a.millis(2)), ratingOf(a.at(1)), a.millis(2)));
       }},
      // ([[card, rating, nowMs], ...]) -> the cards after their ratings, for long lists in one crossing.
      {"scheduleCards",
       [](const Args& a) {
         Value out = Value::array();
         if (a.at(0).isArray())
           for (const auto& item : a.at(0).items()) {
             // Each item is its own [card, rating, nowMs] array. A non-array item reads all three
             // as null and still yields a card.
             const Args one{item};
             out.push(cardToJson(scheduleCard(cardOf(one.at(0), one.millis(2)), ratingOf(one.at(1)), one.millis(2))));
           }
         return out;
       }},
      {"previewIntervals", [](const Args& a) { return previewJson(cardOf(a.at(0), a.millis(1)), a.millis(1)); }},
      {"formatInterval", [](const Args& a) { return Value(formatInterval(a.number(0))); }},
      // (raw, nowMs, today) -> the clean state.
      {"normalizeProgressState",
       [](const Args& a) { return progressToJson(normalizeProgressState(a.at(0), a.today(1, 2))); }},
      // (raw, nowMs, today) -> the compact wire form of the clean state.
      {"encodeProgressCompact",
       [](const Args& a) { return progressToCompact(normalizeProgressState(a.at(0), a.today(1, 2))); }},
      // (raw) -> why a received compact state cannot be taken, or null.
      {"compactStateProblem",
       [](const Args& a) {
         auto problem = compactStateProblem(a.at(0));
         return problem ? Value(*problem) : Value();
       }},
      // (local, incoming, nowMs, today) -> the merged state.
      {"mergeProgressStates",
       [](const Args& a) {
         const Today today = a.today(2, 3);
         return progressToJson(mergeProgressStates(normalizeProgressState(a.at(0), today),
                                                   normalizeProgressState(a.at(1), today), today));
       }},
      // (state, itemType, itemId, rating, jlpt, {baseCard, isRegrade}, nowMs, today) -> {card, state}.
      {"recordReview",
       [](const Args& a) {
         const Today today = a.today(6, 7);
         ProgressState state = normalizeProgressState(a.at(0), today);
         ReviewOptions options;
         const Value& opts = a.at(5);
         // baseCard is taken only as an object, and isRegrade is true only for a boolean true.
         if (const Value* base = opts.isObject() ? opts.find("baseCard") : nullptr; base && base->isObject())
           options.baseCard = cardOf(*base, today.nowMs);
         if (const Value* regrade = opts.isObject() ? opts.find("isRegrade") : nullptr)
           options.isRegrade = regrade->isBool() && regrade->asBool();
         // recordReview updates state in place, so the returned state already holds this review.
         const Card card = recordReview(state, a.str(1), a.str(2), ratingOf(a.at(3)), a.str(4), options, today);
         Value out = Value::object();
         out.set("card", cardToJson(card));
         out.set("state", progressToJson(state));
         return out;
       }},
  };
  return table;
}

}  // namespace

// The table's names come in hash order, followed by the four handwriting names. Those four are
// listed by hand and must match what handwritingCall answers.
std::vector<std::string_view> functionNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, handler] : handlers()) names.push_back(name);
  for (std::string_view name : {"flattenStrokePath", "classifyStrokeEnding", "judgeStroke", "judgeCharacter"})
    names.push_back(name);
  return names;
}

std::optional<Value> call(std::string_view fn, const Value& args) {
  const auto& table = handlers();
  // Names outside the table are passed on, and whatever handwritingCall returns, empty included,
  // is the result.
  if (auto it = table.find(fn); it != table.end()) return it->second(Args{args});
  return handwritingCall(fn, args);
}

}  // namespace zelvo::study
