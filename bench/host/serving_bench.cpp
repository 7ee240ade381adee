// Asset lookup (perfect hash, O(1): the same cost for 100 or 100 000 keys) and serving a 1 MB script
// from the store (Brotli decode + response), plus every file of the real compiled store.
#include <benchmark/benchmark.h>
#include <brotli/encode.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "asset_response.hpp"
#include "perfect_hash.hpp"

using namespace zelvo::host;

namespace {

struct SyntheticStore {
  std::vector<std::string> keys;
  std::vector<AssetEntry> slots;
  zelvo::tools::PerfectHash hash;
  AssetStore store{AssetStore::Tables{}};
  explicit SyntheticStore(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
      keys.push_back("/assets/chunk-" + std::to_string(i * 2654435761u % 1000003) + "-" + std::to_string(i) + ".js");
    hash = zelvo::tools::buildPerfectHash(keys);
    slots.resize(n);
    for (std::size_t i = 0; i < n; ++i) slots[hash.slotOfKey[i]] = AssetEntry{keys[i], nullptr, 0, 0};
    store = AssetStore({slots, hash.displacements, {}, {}});
  }
};

void BM_Lookup(benchmark::State& state) {
  SyntheticStore s(static_cast<std::size_t>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.store.find(s.keys[i]));
    i = (i + 7919) % s.keys.size();
  }
}
BENCHMARK(BM_Lookup)->Arg(100)->Arg(10000)->Arg(100000);

// About 1 MB of bundler-like JavaScript: many small functions with varied names and numbers.
std::string syntheticScript(std::size_t bytes) {
  std::mt19937 rng(42);
  const char* words[] = {"listing", "prefecture", "salary",  "licence", "route",
                         "toll",    "kanji",      "station", "apply",   "render"};
  std::string js;
  while (js.size() < bytes) {
    const auto a = words[rng() % 10], b = words[rng() % 10];
    js += "function " + std::string(a) + "_" + std::to_string(rng() % 100000) + "(e,t){const n=e." + b + "??" +
          std::to_string(rng() % 5000) + ";return t&&t." + a + "?n*" + std::to_string(rng() % 97) + ":{id:\"" +
          std::to_string(rng()) + "\",v:n}}\n";
  }
  js.resize(bytes);
  return js;
}

struct OneScriptStore {
  std::string compressed;
  std::vector<AssetEntry> slots;
  std::vector<std::uint32_t> displacements;
  AssetStore store{AssetStore::Tables{}};
  std::size_t original;
  explicit OneScriptStore(const std::string& js) : original(js.size()) {
    compressed.resize(BrotliEncoderMaxCompressedSize(js.size()));
    std::size_t size = compressed.size();
    BrotliEncoderCompress(11, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, js.size(),
                          reinterpret_cast<const std::uint8_t*>(js.data()), &size,
                          reinterpret_cast<std::uint8_t*>(compressed.data()));
    compressed.resize(size);
    const auto ph = zelvo::tools::buildPerfectHash({"/assets/big.js"});
    displacements = ph.displacements;
    slots = {AssetEntry{"/assets/big.js", reinterpret_cast<const unsigned char*>(compressed.data()), compressed.size(),
                        js.size()}};
    store = AssetStore({slots, displacements, {}, {}});
  }
};

void BM_Serve1MBScript(benchmark::State& state) {
  static const OneScriptStore s(syntheticScript(1'000'000));
  for (auto _ : state) {
    AssetResponse r =
        serveAsset(s.store, "/assets/big.js", ServeOptions{"script-src 'self'", "zelvo-app://localhost"}, {});
    benchmark::DoNotOptimize(r.body.data());
  }
  state.counters["compressed_bytes"] = static_cast<double>(s.compressed.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s.original));
}
BENCHMARK(BM_Serve1MBScript)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p50", [](const std::vector<double>& v) {
      std::vector<double> s(v);
      std::nth_element(s.begin(), s.begin() + static_cast<long>(s.size() / 2), s.end());
      return s[s.size() / 2];
    });

// The largest script of the real bundle, served the way the host serves it.
void BM_ServeLargestBundleScript(benchmark::State& state) {
  const AssetStore& store = compiledAssetStore();
  const AssetEntry* largest = nullptr;
  for (const auto& e : store.entries())
    if (e.key.ends_with(".js") && (!largest || e.originalSize > largest->originalSize)) largest = &e;
  if (!largest) return state.SkipWithError("the bundle has no script");
  const std::string key(largest->key);
  for (auto _ : state) {
    AssetResponse r = serveAsset(store, key, ServeOptions{"script-src 'self'", "zelvo-app://localhost"}, {});
    benchmark::DoNotOptimize(r.body.data());
  }
  state.SetLabel(key + " " + std::to_string(largest->originalSize) + " bytes");
}
BENCHMARK(BM_ServeLargestBundleScript)->Unit(benchmark::kMicrosecond);

void BM_ServeStartPage(benchmark::State& state) {
  const AssetStore& store = compiledAssetStore();
  for (auto _ : state) {
    AssetResponse r =
        serveAsset(store, "/", ServeOptions{"script-src 'self'; style-src 'self'", "zelvo-app://localhost"}, {});
    benchmark::DoNotOptimize(r.body.data());
  }
}
BENCHMARK(BM_ServeStartPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
