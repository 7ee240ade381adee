// The handwriting judge as JSON: drawn points as [{x, y}, ...], [x, y] pairs or flat [x0, y0, x1, y1, ...]
// lists, reference strokes as SVG path-data strings, results with the field names the writing screens
// read.
#include <cmath>

#include "study/handwriting.hpp"

namespace zelvo::study {
namespace {

using json::Value;

// Returns a shared static null for a missing index or for args that are not an array. Callers can
// therefore test the type at any position without checking bounds, and the returned reference
// outlives the call.
const Value& arg(const Value& args, std::size_t i) {
  static const Value kNull;
  return args.isArray() && i < args.items().size() ? args.items()[i] : kNull;
}

// The first element picks the form: a number means the flat list, anything else means objects or
// pairs. A point with a missing or non-finite coordinate is dropped, so bad input shrinks the
// stroke instead of failing the call.
Points pointsOf(const Value& v) {
  Points out;
  if (!v.isArray()) return out;
  // The compact form x0, y0, x1, y1, ... (as the ink store keeps strokes): one number per coordinate
  // instead of an object per point, which is most of the cost of a judgeCharacter call.
  if (!v.items().empty() && v.items()[0].isNumber()) {
    const auto& items = v.items();
    // A trailing odd number is ignored: [1, 2, 3] gives only (1, 2). A non-number in a slot turns
    // into NaN and drops only that one point.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
      const double x = items[i].isNumber() ? items[i].asNumber() : NAN;
      const double y = items[i + 1].isNumber() ? items[i + 1].asNumber() : NAN;
      if (std::isfinite(x) && std::isfinite(y)) out.push_back({x, y});
    }
    return out;
  }
  // The reservation assumes most items are valid; dropped points only leave spare capacity.
  out.reserve(v.items().size());
  for (const auto& p : v.items()) {
    double x = NAN, y = NAN;
    if (p.isObject()) {
      const Value* px = p.find("x");
      const Value* py = p.find("y");
      if (px && px->isNumber()) x = px->asNumber();
      if (py && py->isNumber()) y = py->asNumber();
    } else if (p.isArray() && p.items().size() >= 2 && p.items()[0].isNumber() && p.items()[1].isNumber()) {
      // Only the first two entries of a pair are read, so [3, 4, 5] gives (3, 4).
      x = p.items()[0].asNumber(), y = p.items()[1].asNumber();
    }
    if (std::isfinite(x) && std::isfinite(y)) out.push_back({x, y});
  }
  return out;
}

Value pointsJson(const Points& points) {
  Value out = Value::array();
  for (const auto& p : points) {
    Value v = Value::object();
    v.set("x", p.x);
    v.set("y", p.y);
    out.push(std::move(v));
  }
  return out;
}

Value strokeJson(const StrokeResult& r) {
  Value v = Value::object();
  v.set("valid", r.valid);
  v.set("score", r.score);
  v.set("reason", r.reason);
  // JSON has no infinity: a distance that was not measured is null.
  v.set("startDist", r.startDist);
  v.set("endDist", r.endDist);
  v.set("meanDist", r.meanDist);
  v.set("expectedEnding", std::string(endingName(r.expectedEnding)));
  v.set("actualEnding", std::string(endingName(r.actualEnding)));
  return v;
}

// topologyIssue is always written: null when there is none, otherwise an object with ok set to
// false. Readers can then test its value without first checking that the key exists.
Value characterJson(const CharacterResult& r) {
  Value v = Value::object();
  v.set("score", r.score);
  Value strokes = Value::array();
  for (const auto& s : r.strokeResults) strokes.push(strokeJson(s));
  v.set("strokeResults", std::move(strokes));
  v.set("matchedCount", r.matchedCount);
  v.set("expectedCount", r.expectedCount);
  Value swaps = Value::array();
  for (const auto& s : r.orderSwaps) {
    Value sw = Value::object();
    sw.set("drawnIdx", s.drawnIdx);
    sw.set("expectedIdx", s.expectedIdx);
    swaps.push(std::move(sw));
  }
  v.set("orderSwaps", std::move(swaps));
  if (r.topologyIssue) {
    Value t = Value::object();
    t.set("ok", false);
    t.set("reason", r.topologyIssue->reason);
    t.set("penalty", r.topologyIssue->penalty);
    t.set("tipJa", r.topologyIssue->tipJa);
    t.set("tipEn", r.topologyIssue->tipEn);
    v.set("topologyIssue", std::move(t));
  } else {
    v.set("topologyIssue", Value());
  }
  v.set("reason", r.reason);
  return v;
}

// Only a real boolean true counts as set; 1 or "true" read as false.
bool flagOf(const Value& obj, std::string_view key) {
  const Value* v = obj.isObject() ? obj.find(key) : nullptr;
  return v && v->isBool() && v->asBool();
}

}  // namespace

// Dispatches on the exact function name, with positional arguments. An unknown name returns
// nullopt, so the caller can try its other modules. Arguments of the wrong type become empty
// strings or empty point lists instead of errors.
std::optional<Value> handwritingCall(std::string_view fn, const Value& args) {
  if (fn == "flattenStrokePath") {
    const Value& count = arg(args, 1);
    // A count that is not a number or lies outside 1 to 4096 falls back to 32; 10.7 truncates to
    // 10.
    const int n =
        count.isNumber() && count.asNumber() >= 1 && count.asNumber() <= 4096 ? static_cast<int>(count.asNumber()) : 32;
    return pointsJson(flattenStrokePath(arg(args, 0).isString() ? arg(args, 0).asString() : std::string(), n));
  }
  if (fn == "classifyStrokeEnding") return Value(std::string(endingName(classifyStrokeEnding(pointsOf(arg(args, 0))))));
  if (fn == "judgeStroke") {
    const Value& mode = arg(args, 2);
    return strokeJson(judgeStroke(pointsOf(arg(args, 0)),
                                  arg(args, 1).isString() ? arg(args, 1).asString() : std::string(),
                                  modeFromName(mode.isString() ? mode.asString() : std::string()),
                                  arg(args, 3).isBool() && arg(args, 3).asBool()));
  }
  if (fn == "judgeCharacter") {
    std::vector<Points> drawn;
    // Each stroke is parsed on its own. A stroke without valid points stays as an empty entry, so
    // stroke positions keep the drawn order.
    if (arg(args, 0).isArray())
      for (const auto& s : arg(args, 0).items()) drawn.push_back(pointsOf(s));
    std::vector<std::string> paths;
    if (arg(args, 1).isArray())
      for (const auto& p : arg(args, 1).items()) paths.push_back(p.isString() ? p.asString() : std::string());
    const Value& opts = arg(args, 2);
    CharacterOptions options;
    options.strictShosha = flagOf(opts, "strictShosha");
    // A missing or empty mode leaves options.mode unset, so judgeCharacter applies its own
    // default. Passing it on would give trace, modeFromName's fallback.
    if (const Value* m = opts.isObject() ? opts.find("mode") : nullptr; m && m->isString() && !m->asString().empty())
      options.mode = modeFromName(m->asString());
    options.character = std::string(opts.str("char"));
    return characterJson(judgeCharacter(drawn, paths, options));
  }
  return std::nullopt;
}

}  // namespace zelvo::study
