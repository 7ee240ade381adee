#pragma once
// Judging handwritten strokes against the reference strokes of the stroke-vector data (109 x 109 box,
// y downwards): shape, start, direction, stroke endings (tome, hane, harai), stroke order and a few
// look-alike pairs that differ only in proportions. Pure geometry; the same input always gives the same
// result, and malformed input gives fewer points or an invalid_target result, never an error.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace zelvo::study {

struct Point {
  double x = 0, y = 0;
};
using Points = std::vector<Point>;

// The distance of two points as the square root of the squares, not std::hypot: hypot guards against
// overflow that coordinates of a 109-unit box never reach, and it is several times slower (in
// WebAssembly most of all), while the judge measures tens of thousands of distances per character.
inline double distance(Point a, Point b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The path data as a polyline: every command of SVG path data, curves sampled at fixed counts, points
// closer than 1e-4 to the previous one skipped.
Points pathPolyline(std::string_view pathData);
// `count` points evenly spaced by arc length.
Points resampleByArcLength(const Points& points, int count);
Points flattenStrokePath(std::string_view pathData, int count);
double polylineLength(const Points& points);

// Dynamic time warping inside a band around the diagonal: the mean pair distance along the best path.
double bandDistance(const Points& a, const Points& b);

enum class Ending { Tome, Hane, Harai };
std::string_view endingName(Ending e);
Ending classifyStrokeEnding(const Points& points);

enum class Mode { Trace, Blank, Test, Kanken };
Mode modeFromName(std::string_view name);  // unknown names trace

struct StrokeResult {
  bool valid = false;
  int score = 0;
  std::string reason;
  double startDist = 0, endDist = 0, meanDist = 0;  // one decimal; infinity where not measured
  Ending expectedEnding = Ending::Tome, actualEnding = Ending::Tome;
};

StrokeResult judgeStroke(const Points& drawn, std::string_view referencePath, Mode mode, bool strictShosha);

struct TopologyIssue {
  std::string reason;
  int penalty = 0;
  std::string tipJa, tipEn;
};

struct OrderSwap {
  int drawnIdx = 0, expectedIdx = 0;
};

struct CharacterResult {
  int score = 0;
  std::vector<StrokeResult> strokeResults;
  int matchedCount = 0;
  int expectedCount = 0;
  std::vector<OrderSwap> orderSwaps;
  std::optional<TopologyIssue> topologyIssue;
  std::string reason;
};

struct CharacterOptions {
  std::optional<Mode> mode;  // default: kanken with strictShosha, else blank
  bool strictShosha = false;
  std::string character;  // enables the look-alike checks
};

CharacterResult judgeCharacter(const std::vector<Points>& drawn, const std::vector<std::string>& referencePaths,
                               const CharacterOptions& options);

// The look-alike check of a character alone (nullopt when it passes or has no check).
std::optional<TopologyIssue> lookAlikeIssue(std::string_view character, const std::vector<Points>& drawn);

// The handwriting functions of the batched entry point, or nothing when `fn` is not one of them.
std::optional<json::Value> handwritingCall(std::string_view fn, const json::Value& args);

}  // namespace zelvo::study
