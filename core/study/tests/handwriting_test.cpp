// The judge against real reference strokes (a few characters of the KanjiVG data in a fixture): traced
// strokes pass, reversed or swapped strokes are caught, look-alike proportions are told apart, and the
// verdicts survive the wobble of a real hand (seeded noise).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "json/json.hpp"
#include "study/handwriting.hpp"

namespace zelvo::study {
namespace {

using Strokes = std::vector<std::string>;

const std::map<std::string, Strokes>& kanji() {
  static const std::map<std::string, Strokes> table = [] {
    std::ifstream in(std::string(ZELVO_CORE_SOURCE_DIR) + "/study/tests/kanjivg-strokes.json");
    std::stringstream text;
    text << in.rdbuf();
    std::map<std::string, Strokes> out;
    const auto doc = json::parse(text.str());
    if (doc && doc->isObject())
      for (const auto& [ch, strokes] : doc->members())
        if (strokes.isArray())
          for (const auto& s : strokes.items()) out[ch].push_back(s.asString());
    return out;
  }();
  return table;
}

// A small deterministic generator, so the noise is the same on every platform.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double next(double amplitude) {
    state_ = state_ * 1664525u + 1013904223u;
    return ((state_ >> 8) / static_cast<double>(1u << 24) * 2 - 1) * amplitude;
  }

 private:
  std::uint32_t state_;
};

Points traced(const std::string& path, Noise* noise = nullptr, double amplitude = 0) {
  Points p = flattenStrokePath(path, 48);
  if (noise)
    for (auto& pt : p) pt.x += noise->next(amplitude), pt.y += noise->next(amplitude);
  return p;
}

std::vector<Points> tracedAll(const Strokes& paths, Noise* noise = nullptr, double amplitude = 0) {
  std::vector<Points> out;
  for (const auto& p : paths) out.push_back(traced(p, noise, amplitude));
  return out;
}

Points reversed(Points p) { return Points(p.rbegin(), p.rend()); }

TEST(JudgeStroke, ReferenceStrokesDrawnBackPassAndReversedOnesAreCaught) {
  Noise noise(7);
  for (const auto& [ch, paths] : kanji()) {
    if (ch.front() == '_') continue;
    for (std::size_t k = 0; k < paths.size(); ++k) {
      const double refLength = polylineLength(flattenStrokePath(paths[k], 32));
      for (Mode mode : {Mode::Trace, Mode::Blank, Mode::Test, Mode::Kanken}) {
        const auto exact = judgeStroke(flattenStrokePath(paths[k], 32), paths[k], mode, false);
        EXPECT_GE(exact.score, 95) << ch << " stroke " << k + 1;
        EXPECT_EQ(exact.reason, "ok") << ch << " stroke " << k + 1;
        EXPECT_TRUE(exact.valid);
      }
      for (int trial = 0; trial < 5; ++trial) {
        const auto wobbly = judgeStroke(traced(paths[k], &noise, 1.2), paths[k], Mode::Trace, false);
        EXPECT_TRUE(wobbly.valid) << ch << " stroke " << k + 1 << " trial " << trial;
        if (refLength > 12) {
          const auto back = judgeStroke(reversed(traced(paths[k], &noise, 1.2)), paths[k], Mode::Trace, false);
          EXPECT_EQ(back.reason, "wrong_direction") << ch << " stroke " << k + 1;
          EXPECT_LE(back.score, 58);
        }
      }
    }
  }
}

TEST(JudgeStroke, StrictModesDemandTheHookTheReferenceEndsWith) {
  const std::string& hooked = kanji().at("子")[1];
  ASSERT_EQ(classifyStrokeEnding(flattenStrokePath(hooked, 32)), Ending::Hane);
  Points cut = flattenStrokePath(hooked, 64);
  // Follow the stroke down, then stop where the hook turns back up-left.
  std::size_t lowest = 0;
  for (std::size_t i = 0; i < cut.size(); ++i)
    if (cut[i].y > cut[lowest].y) lowest = i;
  cut.resize(lowest + 1);
  const auto strict = judgeStroke(cut, hooked, Mode::Kanken, false);
  EXPECT_EQ(strict.reason, "missing_hane");
  EXPECT_FALSE(strict.valid);
  EXPECT_LE(strict.score, 58);
  EXPECT_TRUE(judgeStroke(cut, hooked, Mode::Trace, false).valid);
  EXPECT_EQ(judgeStroke(cut, hooked, Mode::Blank, true).reason, "missing_hane");

  // A flick at the end of a bar that should stop.
  const std::string& bar = kanji().at("十")[0];
  Points flicked = flattenStrokePath(bar, 32);
  const Point end = flicked.back();
  for (int k = 1; k <= 5; ++k) flicked.push_back({end.x - 1.6 * k, end.y - 1.6 * k});
  EXPECT_EQ(judgeStroke(flicked, bar, Mode::Kanken, false).reason, "extra_hane");
}

TEST(JudgeCharacter, SwappedStrokesAreAnOrderMistake) {
  Noise noise(11);
  for (const char* ch : {"十", "人"}) {
    const Strokes& paths = kanji().at(ch);
    for (int trial = 0; trial < 4; ++trial) {
      auto drawn = tracedAll(paths, &noise, trial == 0 ? 0 : 1.0);
      const auto inOrder = judgeCharacter(drawn, paths, {});
      EXPECT_EQ(inOrder.reason, "ok") << ch;
      EXPECT_TRUE(inOrder.orderSwaps.empty());
      std::swap(drawn[0], drawn[1]);
      const auto swapped = judgeCharacter(drawn, paths, {});
      EXPECT_EQ(swapped.reason, "wrong_stroke_order") << ch;
      ASSERT_EQ(swapped.orderSwaps.size(), 1u);
      EXPECT_EQ(swapped.orderSwaps[0].drawnIdx, 0);
      EXPECT_EQ(swapped.orderSwaps[0].expectedIdx, 1);
      EXPECT_LE(swapped.score, inOrder.score - 22);
    }
  }
}

TEST(JudgeCharacter, BarProportionsTellTsuchiFromShi) {
  const Strokes& tsuchi = kanji().at("土");  // lower bar longer
  const Strokes& shi = kanji().at("士");     // upper bar longer
  Noise noise(3);
  for (double amplitude : {0.0, 0.8}) {
    const auto asTsuchi = judgeCharacter(tracedAll(tsuchi, &noise, amplitude), tsuchi, {.character = "土"});
    EXPECT_FALSE(asTsuchi.topologyIssue.has_value());
    EXPECT_EQ(asTsuchi.reason, "ok");

    const auto shiAsTsuchi = judgeCharacter(tracedAll(shi, &noise, amplitude), tsuchi, {.character = "土"});
    ASSERT_TRUE(shiAsTsuchi.topologyIssue.has_value());
    EXPECT_EQ(shiAsTsuchi.reason, "topology_tsuchi_shi");
    EXPECT_EQ(shiAsTsuchi.topologyIssue->penalty, 28);

    const auto asShi = judgeCharacter(tracedAll(shi, &noise, amplitude), shi, {.character = "士"});
    EXPECT_EQ(asShi.reason, "ok");
    EXPECT_EQ(judgeCharacter(tracedAll(tsuchi, &noise, amplitude), shi, {.character = "士"}).reason,
              "topology_shi_tsuchi");
  }
}

TEST(JudgeCharacter, FlatHiIsPenalised) {
  const Strokes& hi = kanji().at("日");
  auto drawn = tracedAll(hi);
  const auto upright = judgeCharacter(drawn, hi, {.character = "日"});
  EXPECT_FALSE(upright.topologyIssue.has_value());
  for (auto& s : drawn)
    for (auto& p : s) p.x = 54.5 + (p.x - 54.5) * 2.2;
  const auto flat = judgeCharacter(drawn, hi, {.character = "日"});
  ASSERT_TRUE(flat.topologyIssue.has_value());
  EXPECT_EQ(flat.topologyIssue->reason, "topology_hi_iwaku");
  EXPECT_EQ(flat.topologyIssue->penalty, 22);
}

TEST(JudgeCharacter, StrayAndMissingStrokes) {
  Noise noise(5);
  for (double amplitude : {0.0, 1.0}) {
    const Strokes& ten = kanji().at("十");
    auto drawn = tracedAll(ten, &noise, amplitude);
    const int clean = judgeCharacter(drawn, ten, {}).score;
    // A scribble in the corner between the two strokes.
    drawn.insert(drawn.begin() + 1, Points{{95, 95}, {100, 100}, {104, 97}});
    const auto stray = judgeCharacter(drawn, ten, {});
    EXPECT_EQ(stray.matchedCount, 2);
    EXPECT_EQ(stray.score, clean - 8);

    const Strokes& tsuchi = kanji().at("土");
    const auto all = tracedAll(tsuchi, &noise, amplitude);
    const auto missing = judgeCharacter({all[0], all[2]}, tsuchi, {});
    ASSERT_EQ(missing.strokeResults.size(), 3u);
    EXPECT_EQ(missing.strokeResults[1].reason, "missing_stroke");
    EXPECT_EQ(missing.strokeResults[1].score, 0);
    EXPECT_TRUE(missing.strokeResults[0].valid);
    EXPECT_TRUE(missing.strokeResults[2].valid);
    EXPECT_EQ(missing.matchedCount, 2);
  }
}

TEST(JudgeCharacter, ManyStrokesAreJudgedOnePerReference) {
  const Strokes& kan = kanji().at("觀");
  ASSERT_EQ(kan.size(), 24u);
  Noise noise(9);
  const auto result = judgeCharacter(tracedAll(kan, &noise, 0.6), kan, {.mode = Mode::Trace});
  EXPECT_EQ(result.strokeResults.size(), 24u);
  EXPECT_GE(result.matchedCount, 22);
  EXPECT_TRUE(result.orderSwaps.empty());
}

// The swap search skips pairs whose score ceiling rules a swap out; it must find exactly the swaps the
// rule finds by scoring every pair in full.
TEST(JudgeCharacter, SwapSearchFindsWhatScoringEveryPairFinds) {
  Noise noise(13);
  int swapsSeen = 0;
  for (const auto& [ch, paths] : kanji()) {
    if (ch.front() == '_' || paths.size() < 2 || paths.size() > 24) continue;
    for (int trial = 0; trial < 6; ++trial) {
      auto drawn = tracedAll(paths, &noise, trial % 3 == 0 ? 0 : 1.5 * (trial % 3));
      // Swap a pair (neighbours or far apart), or two pairs.
      const std::size_t n = paths.size();
      std::swap(drawn[trial % n], drawn[(trial * 7 + 1) % n]);
      if (trial >= 4 && n >= 4) std::swap(drawn[n - 1], drawn[n - 2]);
      for (Mode mode : {Mode::Blank, Mode::Kanken}) {
        const auto got = judgeCharacter(drawn, paths, {.mode = mode});
        std::vector<std::vector<int>> score(n, std::vector<int>(n));
        for (std::size_t a = 0; a < n; ++a)
          for (std::size_t b = 0; b < n; ++b) score[a][b] = judgeStroke(drawn[a], paths[b], mode, false).score;
        std::vector<std::pair<int, int>> want;
        std::vector<bool> paired(n, false);
        for (std::size_t a = 0; a < n; ++a) {
          if (paired[a]) continue;
          for (std::size_t b = a + 1; b < n; ++b) {
            if (paired[b]) continue;
            const int ab = score[a][b], ba = score[b][a];
            if (ab + ba >= score[a][a] + score[b][b] + 14 && ab >= 60 && ba >= 60) {
              want.emplace_back(static_cast<int>(a), static_cast<int>(b));
              paired[a] = paired[b] = true;
              break;
            }
          }
        }
        std::vector<std::pair<int, int>> found;
        for (const auto& s : got.orderSwaps) found.emplace_back(s.drawnIdx, s.expectedIdx);
        EXPECT_EQ(found, want) << ch << " trial " << trial;
        swapsSeen += static_cast<int>(want.size());
      }
    }
  }
  EXPECT_GT(swapsSeen, 10);  // the cases do contain swaps to find
}

TEST(PathFlattening, MalformedDataNeverHangsOrThrows) {
  for (const char* d : {"M", "M1", "C1,2,3", "Z Z Z 1 2 3", "M0,0 S", "M0,0 T5,5 t5,5 t", "M1e308,1e308 L-1e308,0",
                        "M0,0 L1e-9,0 L2e-9,0", "q1,2,3,4 M5,5"}) {
    const Points p = flattenStrokePath(d, 32);
    EXPECT_TRUE(p.empty() || p.size() == 32u) << d;
  }
}

}  // namespace
}  // namespace zelvo::study
