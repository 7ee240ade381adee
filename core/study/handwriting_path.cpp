// SVG path data to points. Tolerant by design: the stroke data is third-party, and a stroke that cannot
// be read must come out as fewer points, never as an error or a hang.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "json/decimal.hpp"
#include "study/handwriting.hpp"

namespace zelvo::study {
namespace {

// Turns SVG path data into a polyline, then into a fixed number of points spaced evenly along it.
// tokenize splits the text into command letters and finite numbers and skips everything else.
// pathPolyline walks those tokens as a state machine holding the current point, the subpath start,
// the last control points and the previous command, and hands each segment to Builder for
// sampling. resampleByArcLength then redistributes the sampled points, and flattenStrokePath
// chains the two steps. Unreadable input only shrinks the output, and a step cap bounds the main
// loop.
struct Token {
  char command = 0;  // 0 for a number
  double number = 0;
};

// Case-insensitive. 'E' is not a command letter, so an exponent after digits is left to the number
// parser.
bool isCommand(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'A':
    case 'C':
    case 'H':
    case 'L':
    case 'M':
    case 'Q':
    case 'S':
    case 'T':
    case 'V':
    case 'Z': return true;
    default: return false;
  }
}

// Each iteration either emits a token or advances at least one character, so the loop always ends.
// For example, "M10-5.5" gives M, 10 and -5.5: a sign starts a new number without needing a
// separator.
std::vector<Token> tokenize(std::string_view d) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  const auto digit = [&](std::size_t k) { return k < d.size() && std::isdigit(static_cast<unsigned char>(d[k])); };
  while (i < d.size()) {
    const char c = d[i];
    if (isCommand(c)) {
      tokens.push_back({c, 0});
      ++i;
      continue;
    }
    // A number: optional sign, digits with at most one decimal point, optional exponent.
    std::size_t j = i;
    if (d[j] == '+' || d[j] == '-') ++j;
    const std::size_t mantissa = j;
    while (digit(j)) ++j;
    if (j < d.size() && d[j] == '.') {
      ++j;
      while (digit(j)) ++j;
    }
    // Rejects a lone sign or a lone '.'. For "-.", mantissa points at the '.' and j is just past
    // it, so that text is skipped one character at a time. ".5" and "5" both count as having
    // digits.
    const bool hasDigits = j > mantissa && !(j == mantissa + 1 && d[mantissa] == '.');
    if (!hasDigits) {
      ++i;  // separators and anything unreadable
      continue;
    }
    // The exponent is taken only when digits follow. In "2e" or "2e+" the number ends at 2, and
    // the leftover characters are skipped later as unreadable.
    if (j < d.size() && (d[j] == 'e' || d[j] == 'E')) {
      std::size_t k = j + 1;
      if (k < d.size() && (d[k] == '+' || d[k] == '-')) ++k;
      if (digit(k)) {
        while (digit(k)) ++k;
        j = k;
      }
    }
    const std::string_view text = d.substr(i, j - i);
    // A result that is not finite, such as the value of "1e999", produces no token.
    const auto exact = json::exactShortDecimal(text);
    const double value = exact ? *exact : std::strtod(std::string(text).c_str(), nullptr);
    if (std::isfinite(value)) tokens.push_back({0, value});
    i = j;
  }
  return tokens;
}

// The number of arguments consumed by each repetition of a command. Z and unknown letters take
// none.
int argumentCount(char upper) {
  switch (upper) {
    case 'M':
    case 'L':
    case 'T': return 2;
    case 'H':
    case 'V': return 1;
    case 'C': return 6;
    case 'S':
    case 'Q': return 4;
    case 'A': return 7;
    default: return 0;
  }
}

class Builder {
 public:
  Points points;

  // Drops a point within 1e-4 of the previous one, so joined segments do not repeat their shared
  // end point.
  void add(Point p) {
    if (!points.empty()) {
      const double dx = p.x - points.back().x, dy = p.y - points.back().y;
      if (std::sqrt(dx * dx + dy * dy) <= 1e-4) return;
    }
    points.push_back(p);
  }
  // The segment as max(2, ceil(length / 3)) evenly spaced points, both ends included.
  void line(Point a, Point b) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    // A segment of length 10 gives ceil(3.33) = 4 points, at t = 0, 1/3, 2/3 and 1. A zero-length
    // segment gives 2 identical points, of which add keeps at most one.
    const int n = std::max(2, static_cast<int>(std::ceil(len / 3)));
    for (int k = 0; k < n; ++k) {
      const double t = static_cast<double>(k) / (n - 1);
      add({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  void cubic(Point p0, Point p1, Point p2, Point p3) {
    // Always 16 samples of the cubic Bernstein form, whatever the curve's length.
    constexpr int n = 16;
    for (int k = 0; k < n; ++k) {
      const double t = static_cast<double>(k) / (n - 1), u = 1 - t;
      add({u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
           u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y});
    }
  }
  void quadratic(Point p0, Point p1, Point p2) {
    // Always 14 samples of the quadratic form, whatever the curve's length.
    constexpr int n = 14;
    for (int k = 0; k < n; ++k) {
      const double t = static_cast<double>(k) / (n - 1), u = 1 - t;
      add({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
    }
  }
  // Arcs only appear in hand-edited data; their chord is close enough for judging.
  void chord(Point a, Point b) {
    // Ten points on the straight line from a to b. Radii, rotation and flags are not read.
    constexpr int n = 10;
    for (int k = 0; k < n; ++k) {
      const double t = static_cast<double>(k) / (n - 1);
      add({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
};

}  // namespace

Points pathPolyline(std::string_view pathData) {
  const std::vector<Token> tokens = tokenize(pathData);
  Builder out;
  Point cur, start, lastCubic, lastQuad;
  char command = 0, previous = 0;
  bool started = false;
  std::size_t i = 0;
  // The cap of four steps per token plus 64 bounds the loop, however the steps advance i.
  const std::size_t maxSteps = 4 * tokens.size() + 64;
  for (std::size_t step = 0; step < maxSteps && i < tokens.size(); ++step) {
    // A command token replaces the current command. A number with no letter before it repeats the
    // previous command, which is how SVG writes implicit repeats.
    if (tokens[i].command) {
      command = tokens[i].command;
      ++i;
      // Closes back to the subpath start and continues from there. A Z before any move falls
      // through, takes no numbers, and so is dropped below.
      if (std::toupper(static_cast<unsigned char>(command)) == 'Z' && started) {
        out.line(cur, start);
        cur = start;
        previous = command;
        continue;
      }
    }
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    // Path data starts with a move; drawing before it has no start point and is dropped.
    const int need = started || upper == 'M' ? argumentCount(upper) : 0;
    std::size_t have = 0;
    while (have < static_cast<std::size_t>(need) && i + have < tokens.size() && !tokens[i + have].command) ++have;
    if (need == 0 || have < static_cast<std::size_t>(need)) {
      // Numbers without a command, or a command short of numbers: dropped up to the next letter.
      i += have == 0 ? (need == 0 && i < tokens.size() && !tokens[i].command ? 1 : 0) : have;
      continue;
    }
    double a[7];
    for (int k = 0; k < need; ++k) a[k] = tokens[i + k].number;
    i += need;
    // Lower-case letters are relative to the current point as it was before this segment.
    const bool rel = command != upper;
    const auto pt = [&](double x, double y) { return rel ? Point{cur.x + x, cur.y + y} : Point{x, y}; };
    switch (upper) {
      case 'M':
        cur = start = pt(a[0], a[1]);
        started = true;
        out.add(cur);
        command = rel ? 'l' : 'L';  // further pairs are lines
        break;
      case 'L': {
        const Point p = pt(a[0], a[1]);
        out.line(cur, p);
        cur = p;
        break;
      }
      case 'H': {
        const Point p{rel ? cur.x + a[0] : a[0], cur.y};
        out.line(cur, p);
        cur = p;
        break;
      }
      case 'V': {
        const Point p{cur.x, rel ? cur.y + a[0] : a[0]};
        out.line(cur, p);
        cur = p;
        break;
      }
      case 'C': {
        const Point c1 = pt(a[0], a[1]), c2 = pt(a[2], a[3]), end = pt(a[4], a[5]);
        out.cubic(cur, c1, c2, end);
        lastCubic = c2;
        cur = end;
        break;
      }
      case 'S': {
        const char prev = static_cast<char>(std::toupper(static_cast<unsigned char>(previous)));
        // Reflects the previous cubic's second control point through the current point. For cur
        // (10,10) and a last c2 of (8,6), that gives (12,14). After any other command, the first
        // control point is cur itself.
        const Point c1 = prev == 'C' || prev == 'S' ? Point{2 * cur.x - lastCubic.x, 2 * cur.y - lastCubic.y} : cur;
        const Point c2 = pt(a[0], a[1]), end = pt(a[2], a[3]);
        out.cubic(cur, c1, c2, end);
        lastCubic = c2;
        cur = end;
        break;
      }
      case 'Q': {
        const Point c = pt(a[0], a[1]), end = pt(a[2], a[3]);
        out.quadratic(cur, c, end);
        lastQuad = c;
        cur = end;
        break;
      }
      case 'T': {
        const char prev = static_cast<char>(std::toupper(static_cast<unsigned char>(previous)));
        // Stores the reflected point in lastQuad, so a chain of T commands keeps reflecting.
        const Point c = prev == 'Q' || prev == 'T' ? Point{2 * cur.x - lastQuad.x, 2 * cur.y - lastQuad.y} : cur;
        const Point end = pt(a[0], a[1]);
        out.quadratic(cur, c, end);
        lastQuad = c;
        cur = end;
        break;
      }
      case 'A': {
        // Only the end point, arguments 5 and 6, is used.
        const Point end = pt(a[5], a[6]);
        out.chord(cur, end);
        cur = end;
        break;
      }
      default: break;
    }
    // Stays 'M' even though command was switched to a line command, so a following S or T does not
    // reflect stale control points.
    previous = upper == 'M' ? 'M' : command;
  }
  return out.points;
}

double polylineLength(const Points& p) {
  double total = 0;
  for (std::size_t i = 1; i < p.size(); ++i) total += distance(p[i], p[i - 1]);
  return total;
}

// For a non-empty input and a positive count, returns exactly count points: the first and last
// input points at the ends, with count - 2 points at equal arc-length targets between them. A
// count of 1 yields only the first point. An input with no length yields count copies of its first
// point.
Points resampleByArcLength(const Points& points, int count) {
  if (points.empty() || count <= 0) return {};
  const double total = polylineLength(points);
  if (points.size() == 1 || total < 1e-6) return Points(static_cast<std::size_t>(count), points.front());
  Points out;
  out.reserve(static_cast<std::size_t>(count));
  out.push_back(points.front());
  std::size_t seg = 1;
  double walked = 0;  // arc length at points[seg - 1]
  for (int k = 1; k < count - 1; ++k) {
    // For a total of 9 and a count of 4, the targets are 3 and 6. Targets only increase, so seg
    // only moves forward.
    const double target = total * k / (count - 1);
    double len = distance(points[seg], points[seg - 1]);
    // Stops on the last segment so that seg never passes points.size() - 1. The clamp then keeps t
    // in [0,1] if rounding leaves the target past its end.
    while (seg < points.size() - 1 && walked + len < target) {
      walked += len;
      ++seg;
      len = distance(points[seg], points[seg - 1]);
    }
    const double t = len > 0 ? std::clamp((target - walked) / len, 0.0, 1.0) : 0;
    out.push_back({points[seg - 1].x + (points[seg].x - points[seg - 1].x) * t,
                   points[seg - 1].y + (points[seg].y - points[seg - 1].y) * t});
  }
  if (count > 1) out.push_back(points.back());
  return out;
}

Points flattenStrokePath(std::string_view pathData, int count) {
  return resampleByArcLength(pathPolyline(pathData), count);
}

}  // namespace zelvo::study
