// Stroke and character judging. Choices the rules leave open, made once here:
// - the warping distance counts the cells on the best path (both ends included) as its steps;
// - direction segments run from point i to point i + 3 for i = 0, 3, ..., 27 of the 32 points;
// - rounding is JavaScript's (halves towards +infinity), also for negative values;
// - the drawn length s is measured on the raw pointer positions, the reference length o on the 32
//   flattened reference points.
#include <algorithm>
#include <cmath>
#include <limits>

#include "study/fsrs.hpp"
#include "study/handwriting.hpp"

namespace zelvo::study {
namespace {

constexpr int kJudgePoints = 32;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.14159265358979323846;

double dist(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double norm(Point v) { return std::hypot(v.x, v.y); }
double cosine(Point u, Point v) { return (u.x * v.x + u.y * v.y) / (norm(u) * norm(v)); }
double angleDeg(Point u, Point v) { return std::acos(std::clamp(cosine(u, v), -1.0, 1.0)) * 180 / kPi; }

// A reference stroke prepared once: the swap search judges every drawn stroke against many references.
struct Reference {
  Points points;  // 32, empty when the path has none
  Points reversed;
  double length = 0;
  Ending ending = Ending::Tome;
};

Reference prepareReference(std::string_view path) {
  Reference r;
  r.points = flattenStrokePath(path, kJudgePoints);
  if (r.points.empty()) return r;
  r.reversed.assign(r.points.rbegin(), r.points.rend());
  r.length = polylineLength(r.points);
  r.ending = classifyStrokeEnding(r.points);
  return r;
}

struct Drawn {
  const Points* raw = nullptr;
  Points points;  // 32
  double length = 0;
  Ending ending = Ending::Tome;
};

Drawn prepareDrawn(const Points& raw) {
  Drawn d;
  d.raw = &raw;
  d.length = polylineLength(raw);
  if (raw.size() >= 2) {
    d.points = resampleByArcLength(raw, kJudgePoints);
    d.ending = classifyStrokeEnding(raw);
  }
  return d;
}

struct Thresholds {
  double mean, start, end;
};

StrokeResult judgePrepared(const Drawn& drawn, const Reference& ref, Mode mode, bool strictShosha) {
  StrokeResult res;
  res.startDist = res.endDist = res.meanDist = kInf;
  if (ref.points.empty()) {
    res.reason = "invalid_target";
    return res;
  }
  res.expectedEnding = ref.ending;
  if (drawn.raw->size() < 2) {
    res.reason = "too_short";
    return res;
  }
  const Points& raw = *drawn.raw;
  const double s = drawn.length, o = ref.length;
  const bool isShort = o <= 18;
  const double p = dist(raw.front(), ref.points.front());
  const double g = dist(raw.back(), ref.points.back());
  const double minLength = isShort ? 2.2 : std::min(8.0, std::max(3.5, 0.28 * o));
  if (s < minLength) {
    res.score = 5;
    res.reason = "too_short";
    res.startDist = roundTo(p, 1);
    res.endDist = roundTo(g, 1);
    return res;
  }
  res.actualEnding = drawn.ending;
  const Points& dp = drawn.points;
  const double d = bandDistance(dp, ref.points);
  const double m = bandDistance(dp, ref.reversed);
  const Point drawnSpan = minus(dp.back(), dp.front()), refSpan = minus(ref.points.back(), ref.points.front());
  const double x = norm(drawnSpan) > 2 && norm(refSpan) > 2 ? cosine(drawnSpan, refSpan) : 1;
  double cosSum = 0;
  int cosCount = 0;
  for (int i = 0; i + 3 < kJudgePoints; i += 3) {
    const Point u = minus(dp[i + 3], dp[i]), v = minus(ref.points[i + 3], ref.points[i]);
    if (norm(u) <= 0.5 || norm(v) <= 0.5) continue;
    cosSum += cosine(u, v);
    ++cosCount;
  }
  const double z = cosCount ? cosSum / cosCount : 1;

  const bool strict = mode == Mode::Kanken || strictShosha;
  const bool lenient = !strict && (mode == Mode::Blank || mode == Mode::Test);
  const Thresholds limit = strict ? Thresholds{15, 18, 19} : lenient ? Thresholds{27, 32, 34} : Thresholds{19, 23, 25};
  const bool wrongDirection = o > 12 && (m + 3.5 < d || z < -0.25 || (x < -0.25 && z < 0.25));
  const double D = lenient ? 36 : 26, Q = lenient ? 48 : 36;
  const double ratio = o > 0 ? s / o : 1;
  const double E = !isShort && (ratio < 0.5 || ratio > 1.85) ? 16 : 0;
  const double raw_score = 100 - 68 * d / D - 18 * p / Q - 14 * g / Q - (wrongDirection ? 42 : 0) - E;
  res.score = static_cast<int>(std::clamp(roundHalfUp(raw_score), 0.0, 100.0));
  res.startDist = roundTo(p, 1);
  res.endDist = roundTo(g, 1);
  res.meanDist = roundTo(d, 1);
  if (wrongDirection) res.reason = "wrong_direction";
  else if (p > limit.start) res.reason = "wrong_start";
  else if (d > limit.mean || g > limit.end) res.reason = "off_path";
  else res.reason = "ok";
  res.valid = !wrongDirection && p <= limit.start && g <= limit.end && d <= limit.mean;
  if (strict && !wrongDirection && p <= limit.start && d <= limit.mean) {
    if (ref.ending == Ending::Hane && drawn.ending != Ending::Hane) {
      res.valid = false;
      res.score = std::min(res.score, 58);
      res.reason = "missing_hane";
    } else if (ref.ending == Ending::Tome && drawn.ending == Ending::Hane) {
      res.valid = false;
      res.score = std::min(res.score, 58);
      res.reason = "extra_hane";
    }
  }
  return res;
}

StrokeResult missingStroke(const Reference& ref) {
  StrokeResult r;
  r.reason = "missing_stroke";
  r.startDist = r.endDist = r.meanDist = kInf;
  r.expectedEnding = ref.ending;
  return r;
}

}  // namespace

double bandDistance(const Points& a, const Points& b) {
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  if (n == 0 || m == 0) return kInf;
  const int band = std::max(5, std::abs(n - m));
  struct Cell {
    double cost = kInf;
    int steps = 0;
  };
  // Two rows are enough: each cell only looks at the row above and the cell to its left.
  std::vector<Cell> prev(static_cast<std::size_t>(m)), row(static_cast<std::size_t>(m));
  for (int i = 0; i < n; ++i) {
    std::fill(row.begin(), row.end(), Cell{});
    const int lo = std::max(0, i - band), hi = std::min(m - 1, i + band);
    for (int j = lo; j <= hi; ++j) {
      const double c = dist(a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(j)]);
      if (i == 0 && j == 0) {
        row[0] = {c, 1};
        continue;
      }
      // Diagonal first, then from above, then from the left: the first of equal costs wins.
      Cell best;
      if (i > 0 && j > 0 && prev[static_cast<std::size_t>(j - 1)].cost < best.cost)
        best = prev[static_cast<std::size_t>(j - 1)];
      if (i > 0 && prev[static_cast<std::size_t>(j)].cost < best.cost) best = prev[static_cast<std::size_t>(j)];
      if (j > 0 && row[static_cast<std::size_t>(j - 1)].cost < best.cost) best = row[static_cast<std::size_t>(j - 1)];
      if (best.cost == kInf) continue;
      row[static_cast<std::size_t>(j)] = {best.cost + c, best.steps + 1};
    }
    std::swap(prev, row);
  }
  const Cell& last = prev[static_cast<std::size_t>(m - 1)];
  return last.steps ? last.cost / last.steps : kInf;
}

std::string_view endingName(Ending e) {
  switch (e) {
    case Ending::Hane: return "hane";
    case Ending::Harai: return "harai";
    default: return "tome";
  }
}

Ending classifyStrokeEnding(const Points& input) {
  if (input.size() < 4 || polylineLength(input) < 6) return Ending::Tome;
  const Points p = resampleByArcLength(input, kJudgePoints);
  const double total = polylineLength(p);
  const Point& last = p[31];
  for (int f = 23; f <= 30; ++f) {
    const Point u = minus(p[f], p[std::max(0, f - 5)]), v = minus(last, p[f]);
    if (norm(u) > 1 && norm(v) >= 4) {
      const double theta = angleDeg(u, v);
      if (theta >= 62 && (v.y < -1.5 || theta >= 85)) return Ending::Hane;
    }
  }
  const Point first = minus(p[16], p[0]), second = minus(last, p[16]), tail = minus(last, p[20]);
  const double beta = norm(first) > 1 && norm(second) > 1 ? angleDeg(first, second) : 0;
  const double gamma = norm(tail) > 1 ? std::atan2(tail.y, tail.x) * 180 / kPi : 0;
  const bool sweeping = (gamma >= 15 && gamma <= 65) || (gamma >= 110 && gamma <= 165);
  if (total >= 16 && sweeping && beta >= 5 && beta < 60) return Ending::Harai;
  return Ending::Tome;
}

Mode modeFromName(std::string_view name) {
  if (name == "blank") return Mode::Blank;
  if (name == "test") return Mode::Test;
  if (name == "kanken") return Mode::Kanken;
  return Mode::Trace;
}

StrokeResult judgeStroke(const Points& drawn, std::string_view referencePath, Mode mode, bool strictShosha) {
  return judgePrepared(prepareDrawn(drawn), prepareReference(referencePath), mode, strictShosha);
}

CharacterResult judgeCharacter(const std::vector<Points>& drawnStrokes, const std::vector<std::string>& paths,
                               const CharacterOptions& options) {
  CharacterResult out;
  out.expectedCount = static_cast<int>(paths.size());
  if (paths.empty()) {
    out.reason = "invalid_target";
    return out;
  }
  if (drawnStrokes.empty()) {
    out.reason = "empty";
    return out;
  }
  const Mode mode = options.mode.value_or(options.strictShosha ? Mode::Kanken : Mode::Blank);
  std::vector<Reference> refs;
  refs.reserve(paths.size());
  for (const auto& p : paths) refs.push_back(prepareReference(p));
  std::vector<Drawn> drawn;
  drawn.reserve(drawnStrokes.size());
  for (const auto& s : drawnStrokes) drawn.push_back(prepareDrawn(s));
  const auto judge = [&](std::size_t di, std::size_t ri) {
    return judgePrepared(drawn[di], refs[ri], mode, options.strictShosha);
  };

  const std::size_t n = refs.size();
  if (drawn.size() == n) {
    for (std::size_t k = 0; k < n; ++k) out.strokeResults.push_back(judge(k, k));
    if (n >= 2 && n <= 24) {
      std::vector<bool> paired(n, false);
      for (std::size_t a = 0; a < n; ++a) {
        if (paired[a]) continue;
        for (std::size_t b = a + 1; b < n; ++b) {
          if (paired[b]) continue;
          const int ab = judge(a, b).score, ba = judge(b, a).score;
          if (ab + ba >= out.strokeResults[a].score + out.strokeResults[b].score + 14 && ab >= 60 && ba >= 60) {
            out.orderSwaps.push_back({static_cast<int>(a), static_cast<int>(b)});
            paired[a] = paired[b] = true;
            break;
          }
        }
      }
    }
  } else {
    std::size_t di = 0;
    for (std::size_t r = 0; r < n; ++r) {
      if (di >= drawn.size()) {
        out.strokeResults.push_back(missingStroke(refs[r]));
        continue;
      }
      StrokeResult current = judge(di, r);
      if (drawn.size() < n && r + 1 < n && !current.valid && current.score < 40 &&
          judge(di, r + 1).score >= current.score + 20) {
        out.strokeResults.push_back(missingStroke(refs[r]));
        continue;
      }
      if (drawn.size() - di > n - r && di + 1 < drawn.size()) {
        StrokeResult following = judge(di + 1, r);
        if (following.score > current.score + 6 || (following.valid && !current.valid)) {
          out.strokeResults.push_back(std::move(following));
          di += 2;  // the current drawn stroke was a stray
          continue;
        }
      }
      out.strokeResults.push_back(std::move(current));
      ++di;
    }
  }

  for (const auto& r : out.strokeResults) out.matchedCount += r.valid ? 1 : 0;
  if (!options.character.empty() &&
      std::all_of(drawnStrokes.begin(), drawnStrokes.end(), [](const Points& s) { return s.size() >= 2; }))
    out.topologyIssue = lookAlikeIssue(options.character, drawnStrokes);

  double sum = 0;
  for (const auto& r : out.strokeResults) sum += r.score;
  const double extra = drawn.size() > n ? static_cast<double>(drawn.size() - n) : 0;
  const double swaps = std::min(44.0, 22.0 * static_cast<double>(out.orderSwaps.size()));
  const double penalty = out.topologyIssue ? out.topologyIssue->penalty : 0;
  out.score =
      static_cast<int>(std::clamp(roundHalfUp(sum / static_cast<double>(n) - 8 * extra - swaps - penalty), 0.0, 100.0));
  out.reason = !out.orderSwaps.empty() ? "wrong_stroke_order" : out.topologyIssue ? out.topologyIssue->reason : "ok";
  return out;
}

}  // namespace zelvo::study
