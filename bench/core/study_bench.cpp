// The study engines natively: FSRS scheduling of 100,000 reviews as numeric records (the batch the app
// sends in one call), and the 24-stroke character judge with the full swap search, called directly and
// through the JSON entry point the app uses (drawn points with full double precision, as a pointer
// mapped into the 109-unit box gives them).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "api/dispatch.hpp"
#include "json/json.hpp"
#include "study/fsrs_records.hpp"
#include "study/handwriting.hpp"

namespace {

using namespace zelvo;

void BM_ScheduleRecords100k(benchmark::State& state) {
  constexpr std::size_t kCards = 10'000, kRounds = 10;
  constexpr double kDay = 86'400'000, kStart = 1.7e12;
  std::vector<double> records(kCards * study::kScheduleRecordWidth);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCards; ++i) {
      double* r = &records[i * study::kScheduleRecordWidth];
      std::fill(r, r + study::kScheduleRecordWidth, 0.0);
      r[study::kRecordLastReviewAt] = NAN;
      r[study::kRecordDueAt] = kStart;
    }
    std::uint32_t seed = 12345;
    std::vector<double> times(kCards, kStart);
    for (std::size_t round = 0; round < kRounds; ++round) {
      for (std::size_t i = 0; i < kCards; ++i) {
        seed = seed * 1664525u + 1013904223u;
        records[i * study::kScheduleRecordWidth + study::kRecordRating] = 1 + (seed >> 30);
        records[i * study::kScheduleRecordWidth + study::kRecordNow] = times[i];
        times[i] += (1 + (seed >> 8) % 20) * kDay;
      }
      study::scheduleRecords(records.data(), kCards);
    }
    benchmark::DoNotOptimize(records.data());
  }
  state.counters["reviews"] = static_cast<double>(kCards * kRounds);
}
BENCHMARK(BM_ScheduleRecords100k)->Unit(benchmark::kMillisecond);

struct Character {
  std::vector<std::string> paths;
  std::vector<study::Points> drawn;
  std::string request;  // the judgeCharacter call as the app sends it
};

const Character& kan() {
  static const Character c = [] {
    Character out;
    std::ifstream in(std::string(ZELVO_CORE_SOURCE_DIR) + "/study/tests/kanjivg-strokes.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = json::parse(text.str());
    for (const auto& p : doc->find("觀")->items()) out.paths.push_back(p.asString());
    std::uint32_t seed = 7;
    const auto wobble = [&] {
      seed = seed * 1664525u + 1013904223u;
      return (seed / 4294967296.0 - 0.5) * 1.5;
    };
    json::Value strokes = json::Value::array(), paths = json::Value::array();
    for (const auto& p : out.paths) {
      study::Points pts = study::flattenStrokePath(p, 48);
      json::Value stroke = json::Value::array();
      for (auto& pt : pts) {
        pt.x += wobble(), pt.y += wobble();
        json::Value v = json::Value::object();
        v.set("x", pt.x);
        v.set("y", pt.y);
        stroke.push(std::move(v));
      }
      out.drawn.push_back(std::move(pts));
      strokes.push(std::move(stroke));
      paths.push(json::Value(p));
    }
    // Full precision, as JSON.stringify writes a double (the engine's own writer keeps 15 digits).
    std::string drawnText = "[";
    char buf[96];
    for (std::size_t s = 0; s < out.drawn.size(); ++s) {
      drawnText += s ? ",[" : "[";
      for (std::size_t k = 0; k < out.drawn[s].size(); ++k) {
        std::snprintf(buf, sizeof buf, "%s{\"x\":%.17g,\"y\":%.17g}", k ? "," : "", out.drawn[s][k].x,
                      out.drawn[s][k].y);
        drawnText += buf;
      }
      drawnText += "]";
    }
    drawnText += "]";
    out.request =
        R"([{"fn":"judgeCharacter","args":[)" + drawnText + "," + json::write(paths) + R"(,{"mode":"blank"}]}])";
    return out;
  }();
  return c;
}

void BM_JudgeCharacter24Strokes(benchmark::State& state) {
  const Character& c = kan();
  study::CharacterOptions options;
  options.mode = study::Mode::Blank;
  for (auto _ : state) benchmark::DoNotOptimize(study::judgeCharacter(c.drawn, c.paths, options));
}
BENCHMARK(BM_JudgeCharacter24Strokes)->Unit(benchmark::kMicrosecond);

void BM_JudgeCharacter24StrokesJson(benchmark::State& state) {
  const Character& c = kan();
  for (auto _ : state) benchmark::DoNotOptimize(api::callBatch(c.request));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.request.size()));
}
BENCHMARK(BM_JudgeCharacter24StrokesJson)->Unit(benchmark::kMicrosecond);

}  // namespace
