// zelvo-asset-compiler: turns the built application bundle into the host's asset store.
//
//   zelvo-asset-compiler stamp BUNDLE_DIR STAMP_FILE
//       writes a digest of every file's path and content to STAMP_FILE, touching it only when the
//       bundle changed (the build reruns the compiler when the stamp changes)
//   zelvo-asset-compiler compile BUNDLE_DIR OUT_DIR [FUNCTION]
//       writes OUT_DIR/asset_store_data.bin (all files, Brotli-compressed, concatenated) and
//       OUT_DIR/asset_store_generated.cpp (perfect hash table, entry table, policy hashes) defining
//       zelvo::host::FUNCTION() (default compiledAssetStore), so tests can link a fixture store too
#include <brotli/encode.h>
#include <openssl/sha.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bundle_files.hpp"
#include "emit_store.hpp"
#include "perfect_hash.hpp"
#include "policy_hashes.hpp"

namespace fs = std::filesystem;
using namespace zelvo::tools;

namespace {

bool hasSuffix(const std::string& key, std::initializer_list<const char*> suffixes) {
  for (const char* s : suffixes)
    if (key.ends_with(s)) return true;
  return false;
}

// Media that is already compressed gains nothing from a slow Brotli setting; large text files use a
// slightly lower one so that a full bundle still compiles in reasonable time.
std::string compress(const std::string& key, const std::string& data) {
  int quality = data.size() > (1u << 20) ? 9 : 11;
  BrotliEncoderMode mode = BROTLI_MODE_GENERIC;
  if (hasSuffix(key, {".mp3", ".m4a", ".mp4", ".png", ".jpg", ".jpeg", ".webp", ".woff2", ".gz", ".zip"})) quality = 5;
  else if (hasSuffix(key, {".ttf", ".otf", ".woff"})) mode = BROTLI_MODE_FONT;
  else if (hasSuffix(key, {".js", ".mjs", ".css", ".html", ".json", ".svg", ".txt", ".xml"})) mode = BROTLI_MODE_TEXT;
  std::string out(BrotliEncoderMaxCompressedSize(data.size()) + 64, '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, mode, data.size(),
                             reinterpret_cast<const std::uint8_t*>(data.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data())))
    throw std::runtime_error("Brotli compression failed for " + key);
  out.resize(size);
  return out;
}

std::string hexDigest(const unsigned char* d, std::size_t n) {
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (std::size_t i = 0; i < n; ++i) {
    s.push_back(hex[d[i] >> 4]);
    s.push_back(hex[d[i] & 15]);
  }
  return s;
}

std::string bundleDigest(const std::vector<BundleFile>& files) {
  SHA256_CTX ctx;
  SHA256_Init(&ctx);
  const std::string format = "zelvo-asset-store-1\n";
  SHA256_Update(&ctx, format.data(), format.size());
  for (const auto& f : files) {
    const std::string content = readFile(f.path);
    const std::string header = f.key + "\n" + std::to_string(content.size()) + "\n";
    SHA256_Update(&ctx, header.data(), header.size());
    SHA256_Update(&ctx, content.data(), content.size());
  }
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256_Final(digest, &ctx);
  return hexDigest(digest, sizeof digest);
}

int stamp(const fs::path& bundle, const fs::path& stampFile) {
  writeFileIfChanged(stampFile, bundleDigest(listBundleFiles(bundle)) + "\n");
  return 0;
}

int compile(const fs::path& bundle, const fs::path& outDir, const std::string& storeFunction) {
  const auto files = listBundleFiles(bundle);
  fs::create_directories(outDir);

  std::vector<CompiledAsset> assets(files.size());
  std::vector<std::string> scriptHashes;
  std::map<std::string, std::vector<std::string>> pageHashes;
  // Compress on all cores: a full bundle is tens of megabytes.
  const std::size_t workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::future<void>> running;
  std::atomic<std::size_t> next{0};
  for (std::size_t w = 0; w < workers; ++w) {
    running.push_back(std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < files.size(); i = next++) {
        const std::string content = readFile(files[i].path);
        assets[i] = {files[i].key, compress(files[i].key, content), content.size()};
      }
    }));
  }
  for (auto& r : running) r.get();

  for (const auto& f : files) {
    if (isScriptFile(f.key)) scriptHashes.push_back(policyHash(readFile(f.path)));
    if (f.key.ends_with(".html")) {
      auto& list = pageHashes[f.key];
      for (const auto& script : inlineScripts(readFile(f.path))) list.push_back(policyHash(script));
    }
  }
  std::sort(scriptHashes.begin(), scriptHashes.end());

  std::vector<std::string> keys;
  for (const auto& a : assets) keys.push_back(a.key);
  const PerfectHash hash = buildPerfectHash(keys);

  const fs::path blob = outDir / "asset_store_data.bin";
  std::string blobBytes;
  for (auto& a : assets) {
    a.offset = blobBytes.size();
    blobBytes += a.compressed;
  }
  writeFileIfChanged(blob, blobBytes);
  writeFileIfChanged(outDir / "asset_store_generated.cpp",
                     emitStoreSource(assets, hash, scriptHashes, pageHashes, fs::absolute(blob).string(),
                                     bundleDigest(files), storeFunction));
  std::fprintf(stderr, "asset store: %zu files, %zu bytes compressed, %zu script hashes\n", assets.size(),
               blobBytes.size(), scriptHashes.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc == 4 && mode == "stamp") return stamp(argv[2], argv[3]);
    if ((argc == 4 || argc == 5) && mode == "compile")
      return compile(argv[2], argv[3], argc == 5 ? argv[4] : "compiledAssetStore");
    std::fprintf(stderr, "usage: zelvo-asset-compiler stamp BUNDLE_DIR STAMP_FILE\n"
                         "       zelvo-asset-compiler compile BUNDLE_DIR OUT_DIR [FUNCTION]\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelvo-asset-compiler: %s\n", e.what());
    return 1;
  }
}
