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

Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double norm(Point v) { return std::sqrt(v.x * v.x + v.y * v.y); }
double cosine(Point u, Point v) { return (u.x * v.x + u.y * v.y) / (norm(u) * norm(v)); }
double angleDeg(Point u, Point v) { return std::acos(std::clamp(cosine(u, v), -1.0, 1.0)) * 180 / kPi; }

// A reference stroke prepared once: the swap search judges every drawn stroke against many references.
struct Box {
  double minX = kInf, minY = kInf, maxX = -kInf, maxY = -kInf;
};

Box boxOf(const Points& points) {
  Box b;
  for (const Point& p : points) {
    b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
    b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

// The distance from a point to a box (0 inside it).
double distToBox(Point p, const Box& b) {
  const double dx = std::max({b.minX - p.x, 0.0, p.x - b.maxX}), dy = std::max({b.minY - p.y, 0.0, p.y - b.maxY});
  return std::sqrt(dx * dx + dy * dy);
}

struct Reference {
  Points points;  // 32, empty when the path has none
  Points reversed;
  double length = 0;
  Ending ending = Ending::Tome;
  Box box;
};

Reference prepareReference(std::string_view path) {
  Reference r;
  r.points = flattenStrokePath(path, kJudgePoints);
  if (r.points.empty()) return r;
  r.reversed.assign(r.points.rbegin(), r.points.rend());
  r.length = polylineLength(r.points);
  r.ending = classifyStrokeEnding(r.points);
  r.box = boxOf(r.points);
  return r;
}

struct Drawn {
  const Points* raw = nullptr;
  Points points;  // 32
  double length = 0;
  Ending ending = Ending::Tome;
  Box box;
};

Drawn prepareDrawn(const Points& raw) {
  Drawn d;
  d.raw = &raw;
  d.length = polylineLength(raw);
  if (raw.size() >= 2) {
    d.points = resampleByArcLength(raw, kJudgePoints);
    d.ending = classifyStrokeEnding(raw);
    d.box = boxOf(d.points);
  }
  return d;
}

struct Thresholds {
  double mean, start, end;
};

// What a mode asks of a stroke: strictness, the tolerances and the score's distance scales.
struct Grading {
  bool strict, lenient;
  Thresholds limit;
  double D, Q;
};

Grading gradingFor(Mode mode, bool strictShosha) {
  const bool strict = mode == Mode::Kanken || strictShosha;
  const bool lenient = !strict && (mode == Mode::Blank || mode == Mode::Test);
  const Thresholds limit = strict ? Thresholds{15, 18, 19} : lenient ? Thresholds{27, 32, 34} : Thresholds{19, 23, 25};
  return {strict, lenient, limit, lenient ? 36.0 : 26.0, lenient ? 48.0 : 36.0};
}

// The measures of a drawn stroke against a reference that need no warping distance.
struct Measures {
  double s, o, p, g;
  bool isShort, tooShort;
  double lengthPenalty;  // E
};

Measures measure(const Drawn& drawn, const Reference& ref) {
  Measures m{};
  const Points& raw = *drawn.raw;
  m.s = drawn.length, m.o = ref.length;
  m.isShort = m.o <= 18;
  m.p = distance(raw.front(), ref.points.front());
  m.g = distance(raw.back(), ref.points.back());
  const double minLength = m.isShort ? 2.2 : std::min(8.0, std::max(3.5, 0.28 * m.o));
  m.tooShort = m.s < minLength;
  const double ratio = m.o > 0 ? m.s / m.o : 1;
  m.lengthPenalty = !m.isShort && (ratio < 0.5 || ratio > 1.85) ? 16 : 0;
  return m;
}

int clampedScore(double raw) { return static_cast<int>(std::clamp(roundHalfUp(raw), 0.0, 100.0)); }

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
  const Measures k = measure(drawn, ref);
  const double p = k.p, g = k.g, o = k.o;
  if (k.tooShort) {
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

  const Grading grading = gradingFor(mode, strictShosha);
  const Thresholds& limit = grading.limit;
  const bool wrongDirection = o > 12 && (m + 3.5 < d || z < -0.25 || (x < -0.25 && z < 0.25));
  res.score = clampedScore(100 - 68 * d / grading.D - 18 * p / grading.Q - 14 * g / grading.Q -
                           (wrongDirection ? 42 : 0) - k.lengthPenalty);
  res.startDist = roundTo(p, 1);
  res.endDist = roundTo(g, 1);
  res.meanDist = roundTo(d, 1);
  if (wrongDirection) res.reason = "wrong_direction";
  else if (p > limit.start) res.reason = "wrong_start";
  else if (d > limit.mean || g > limit.end) res.reason = "off_path";
  else res.reason = "ok";
  res.valid = !wrongDirection && p <= limit.start && g <= limit.end && d <= limit.mean;
  if (grading.strict && !wrongDirection && p <= limit.start && d <= limit.mean) {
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

// The highest score judgePrepared could give, without the warping distances: the swap search asks for
// every pair of strokes, and most pairs lie too far apart to reach the 60 points a swap needs. The
// warping distance d is at least the gap between the two strokes' boxes (every pair on the path is at
// least that far apart) and at least the sum of each point's distance to the other stroke's box over
// the longest path (every row and every column is visited); the other terms are exact, and the
// direction, hook and clamping terms only ever lower a score.
// A cross score below this cannot make a swap.
constexpr int kCeilingOfInterest = 60;

int scoreCeiling(const Drawn& drawn, const Reference& ref, Mode mode, bool strictShosha) {
  if (ref.points.empty() || drawn.raw->size() < 2) return judgePrepared(drawn, ref, mode, strictShosha).score;
  const Measures k = measure(drawn, ref);
  if (k.tooShort) return 5;
  const Grading grading = gradingFor(mode, strictShosha);
  const auto ceilingWith = [&](double dFloor) {
    return clampedScore(100 - 68 * dFloor / grading.D - 18 * k.p / grading.Q - 14 * k.g / grading.Q - k.lengthPenalty);
  };
  // The box gap costs nothing and already rules out most pairs; the point sums only when it does not.
  const double gapX = std::max({0.0, drawn.box.minX - ref.box.maxX, ref.box.minX - drawn.box.maxX});
  const double gapY = std::max({0.0, drawn.box.minY - ref.box.maxY, ref.box.minY - drawn.box.maxY});
  const double gap = std::sqrt(gapX * gapX + gapY * gapY);
  const int byGap = ceilingWith(gap);
  if (byGap < kCeilingOfInterest) return byGap;
  const Points& a = drawn.points;
  const Points& b = ref.points;
  double rows = 0, columns = 0;
  for (const Point& q : a) rows += distToBox(q, ref.box);
  for (const Point& q : b) columns += distToBox(q, drawn.box);
  const double longestPath = static_cast<double>(a.size() + b.size() - 1);
  return ceilingWith(std::max(gap, std::max(rows, columns) / longestPath));
}

StrokeResult missingStroke(const Reference& ref) {
  StrokeResult r;
  r.reason = "missing_stroke";
  r.startDist = r.endDist = r.meanDist = kInf;
  r.expectedEnding = ref.ending;
  return r;
}

}  // namespace

namespace {

struct WarpCell {
  double cost = kInf;
  int steps = 0;
};

// The rows live in the caller's buffers: judging allocates nothing per distance.
double bandDistanceIn(const Points& a, const Points& b, WarpCell* prev, WarpCell* row) {
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  const int band = std::max(5, std::abs(n - m));
  std::fill(prev, prev + m, WarpCell{});
  for (int i = 0; i < n; ++i) {
    const int lo = std::max(0, i - band), hi = std::min(m - 1, i + band);
    // Only the band and the cell left of it are read later; clearing them is enough.
    std::fill(row + std::max(0, lo - 1), row + hi + 1, WarpCell{});
    const Point ai = a[static_cast<std::size_t>(i)];
    for (int j = lo; j <= hi; ++j) {
      const double c = distance(ai, b[static_cast<std::size_t>(j)]);
      if (i == 0 && j == 0) {
        row[0] = {c, 1};
        continue;
      }
      // Diagonal first, then from above, then from the left: the first of equal costs wins.
      WarpCell best;
      if (i > 0 && j > 0 && prev[j - 1].cost < best.cost) best = prev[j - 1];
      if (i > 0 && prev[j].cost < best.cost) best = prev[j];
      if (j > 0 && row[j - 1].cost < best.cost) best = row[j - 1];
      if (best.cost == kInf) continue;
      row[j] = {best.cost + c, best.steps + 1};
    }
    // Cells of this row right of the band stay unreachable for the next one.
    std::fill(row + hi + 1, row + m, WarpCell{});
    std::swap(prev, row);
  }
  const WarpCell& last = prev[m - 1];
  return last.steps ? last.cost / last.steps : kInf;
}

}  // namespace

double bandDistance(const Points& a, const Points& b) {
  if (a.empty() || b.empty()) return kInf;
  // Two rows are enough: each cell only looks at the row above and the cell to its left. Judging always
  // compares 32 points, so the rows fit on the stack.
  constexpr std::size_t kStackRow = 64;
  if (b.size() <= kStackRow) {
    WarpCell prev[kStackRow], row[kStackRow];
    return bandDistanceIn(a, b, prev, row);
  }
  std::vector<WarpCell> prev(b.size()), row(b.size());
  return bandDistanceIn(a, b, prev.data(), row.data());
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
      // A cross score is only needed when it can reach 60; below that the pair cannot be a swap, so a
      // pair is measured in full only when both ceilings allow it.
      constexpr int kSwapMinimum = kCeilingOfInterest;
      std::vector<bool> paired(n, false);
      for (std::size_t a = 0; a < n; ++a) {
        if (paired[a]) continue;
        for (std::size_t b = a + 1; b < n; ++b) {
          if (paired[b]) continue;
          const int need = out.strokeResults[a].score + out.strokeResults[b].score + 14;
          const int abCeiling = scoreCeiling(drawn[a], refs[b], mode, options.strictShosha);
          if (abCeiling < kSwapMinimum) continue;
          const int baCeiling = scoreCeiling(drawn[b], refs[a], mode, options.strictShosha);
          if (baCeiling < kSwapMinimum || abCeiling + baCeiling < need) continue;
          const int ab = judge(a, b).score;
          if (ab < kSwapMinimum || ab + baCeiling < need) continue;
          const int ba = judge(b, a).score;
          if (ab + ba >= need && ba >= kSwapMinimum) {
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
