// Engine throughput on the feed's workload: 2,500 listings (file from listings.mjs, path in
// ZELVO_BENCH_LISTINGS) localized into seven languages, turned into search text, and filtered.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "json/json.hpp"
#include "places/language.hpp"
#include "places/localize.hpp"
#include "places/match.hpp"
#include "places/search.hpp"
#include "text/normalize.hpp"

namespace {

using namespace zelvo;

const json::Value& listings() {
  static const json::Value value = [] {
    const char* path = std::getenv("ZELVO_BENCH_LISTINGS");
    std::ifstream in(path ? path : "listings.json");
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = json::parse(text.str());
    return parsed && parsed->isArray() ? *parsed : json::Value::array();
  }();
  return value;
}

std::string addressText(const json::Value& l) {
  std::string t;
  for (const char* k : {"fullAddress", "prefecture", "city", "nearestStation", "trainLine"})
    t += std::string(l.str(k)) + " ";
  return t;
}

void BM_LocalizeFreeText7Languages(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const auto& l : listings().items()) texts.push_back(addressText(l));
  for (auto _ : state)
    for (places::Lang lang : places::kAllLangs)
      for (const auto& t : texts) benchmark::DoNotOptimize(places::localizeFreeText(t, lang));
  state.counters["listings"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_LocalizeFreeText7Languages)->Unit(benchmark::kMillisecond);

void BM_SearchHaystacks7Languages(benchmark::State& state) {
  for (auto _ : state)
    for (places::Lang lang : places::kAllLangs)
      for (const auto& l : listings().items()) benchmark::DoNotOptimize(places::buildSearchHaystack(l, lang));
}
BENCHMARK(BM_SearchHaystacks7Languages)->Unit(benchmark::kMillisecond);

void BM_RefilterTokyo23AndLine(benchmark::State& state) {
  places::MatchOptions options;
  options.selectedPrefecture = "tokyo";
  options.selectedCities = {"東京23区"};
  options.stationQuery = "山手線";
  const places::LocationFilter filter(options);
  for (const auto& l : listings().items()) filter.matches(l);  // candidates cached, as after the first render
  for (auto _ : state) {
    int hits = 0;
    for (const auto& l : listings().items()) hits += filter.matches(l);
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_RefilterTokyo23AndLine)->Unit(benchmark::kMillisecond);

void BM_ParseListingLocation(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& l : listings().items()) benchmark::DoNotOptimize(places::parseListingLocation(l));
}
BENCHMARK(BM_ParseListingLocation)->Unit(benchmark::kMillisecond);

void BM_NormalizeCompat(benchmark::State& state) {
  const std::string text = "〒１６０－００２２　東京都新宿区新宿３－３８－１　ｼﾝｼﾞｭｸﾋﾞﾙ　茅ヶ崎";
  for (auto _ : state) benchmark::DoNotOptimize(text::placeKey(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NormalizeCompat);

}  // namespace

BENCHMARK_MAIN();
