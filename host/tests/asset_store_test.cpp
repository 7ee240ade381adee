/*
 * Checks the asset store built from the fixture directory and the perfect-hash builder behind it.
 * Every fixture file must be found under "/" plus its relative path and decompress to its exact
 * bytes. Lookups must match keys exactly, and the stored script hashes must be present and sorted.
 * Corrupt entries must yield no value. A large key set must land in distinct slots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "asset_hash.hpp"
#include "fixture_store.hpp"
#include "perfect_hash.hpp"

using namespace zelvo::host;

namespace {

std::string readFixture(const std::string& key) {
  // Binary mode keeps the bytes untranslated, so the comparison is byte for byte.
  std::ifstream in(std::string(ZELVO_FIXTURE_DIR) + key, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(AssetStore, EveryBundleFileIsFoundAndDecompressesToItsBytes) {
  const AssetStore& store = fixtureAssetStore();
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ZELVO_FIXTURE_DIR)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    // For example, <fixture dir>/assets/app.js becomes "/assets/app.js". generic_string gives
    // forward slashes on every platform.
    const std::string key = "/" + std::filesystem::relative(entry.path(), ZELVO_FIXTURE_DIR).generic_string();
    const AssetEntry* e = store.find(key);
    ASSERT_NE(e, nullptr) << key;
    EXPECT_EQ(e->key, key);
    EXPECT_EQ(decompressAsset(*e), readFixture(key)) << key;
  }
  // Equal counts mean the store holds no entry beyond the files on disk.
  EXPECT_EQ(store.size(), files);
}

TEST(AssetStore, UnknownKeysAreNotFound) {
  const AssetStore& store = fixtureAssetStore();
  // Each of these is a near miss of a real key: no leading slash, other case, a trailing space, a
  // directory prefix, or a file not in the bundle.
  for (const char* key : {"", "/", "index.html", "/INDEX.HTML", "/index.html ", "/assets", "/assets/app.js.map"})
    EXPECT_EQ(store.find(key), nullptr) << key;
}

TEST(AssetStore, CarriesSortedScriptHashesAndEachPagesInlineScriptHash) {
  const AssetStore& store = fixtureAssetStore();
  // app.js and worker.mjs; sorted by text.
  const std::vector<std::string_view> scripts(store.scriptHashes().begin(), store.scriptHashes().end());
  EXPECT_EQ(scripts, (std::vector<std::string_view>{"'sha256-I/Q4LbA3hts2YwmzIF7KwavHw/Z1rE6vPdyBJ4CAcDo='",
                                                    "'sha256-unEbPsuZCd+zJquYBusIGdl6OochlZgBiR9k60RMZV0='"}));
  const auto index = store.pageScriptHashes("/index.html");
  ASSERT_EQ(index.size(), 1u);  // the module script with src= is not inline
  EXPECT_EQ(index[0], "'sha256-Y6ks+ziXz68Es9YXAxxkwDRBk0JY2cxIvZ+tSawA5c4='");
  // 53 is 2 quotes, 7 for "sha256-", and 44 base64 characters for a 32-byte digest.
  EXPECT_EQ(index[0].size(), 53u);
  EXPECT_TRUE(store.pageScriptHashes("/privacy.html").empty());
  EXPECT_EQ(store.pageScriptHashes("/two-scripts.html").size(), 2u);
}

TEST(AssetStore, CorruptEntriesAreReportedNotServed) {
  const unsigned char garbage[] = {1, 2, 3, 4, 5};
  // Five arbitrary bytes that claim an original size of 10 must not decompress.
  EXPECT_FALSE(decompressAsset(AssetEntry{"/x", garbage, sizeof garbage, 10}).has_value());
  const AssetEntry* real = fixtureAssetStore().find("/privacy.html");
  ASSERT_NE(real, nullptr);
  AssetEntry wrongSize = *real;
  // The declared size must match exactly, so a valid stream that is off by one byte is refused.
  wrongSize.originalSize += 1;
  EXPECT_FALSE(decompressAsset(wrongSize).has_value());
}

TEST(PerfectHash, PlacesThousandsOfKeysInDistinctSlotsFoundByLookup) {
  std::vector<std::string> keys;
  // Multiples of 7919 are distinct, so the 5000 keys are unique. "/assets/chunk-1.js" is not among
  // them, since 1 is not a multiple of 7919.
  for (int i = 0; i < 5000; ++i) keys.push_back("/assets/chunk-" + std::to_string(i * 7919) + ".js");
  const auto ph = zelvo::tools::buildPerfectHash(keys);
  std::vector<AssetEntry> slots(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // An empty key marks a free slot, so a second key mapped to the same slot fails here.
    ASSERT_EQ(slots[ph.slotOfKey[i]].key, "") << "slot used twice";
    slots[ph.slotOfKey[i]] = AssetEntry{keys[i], nullptr, 0, 0};
  }
  // Lookup needs only the slots and the displacements; the other two parts are empty.
  AssetStore store({slots, ph.displacements, {}, {}});
  for (const auto& k : keys) {
    const AssetEntry* e = store.find(k);
    ASSERT_NE(e, nullptr) << k;
    EXPECT_EQ(e->key, k);
  }
  EXPECT_EQ(store.find("/assets/chunk-1.js"), nullptr);
}

TEST(PerfectHash, RefusesDuplicateKeys) {
  EXPECT_THROW(zelvo::tools::buildPerfectHash({"/a", "/b", "/a"}), std::runtime_error);
}
