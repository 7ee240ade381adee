/*
 * Looks entries up in the generated perfect hash tables and decompresses their Brotli payloads.
 */
#include "asset_store.hpp"

#include <brotli/decode.h>

#include "asset_hash.hpp"

namespace zelvo::host {

const AssetEntry* AssetStore::find(std::string_view key) const noexcept {
  const std::size_t n = t_.entries.size();
  if (n == 0 || t_.displacements.empty()) return nullptr;
  // The unseeded hash picks a bucket, and that bucket's stored seed then picks the slot. Empty
  // tables find nothing.
  const std::uint32_t seed = t_.displacements[assetKeyHash(key, 0) % t_.displacements.size()];
  const AssetEntry& e = t_.entries[assetKeyHash(key, seed) % n];
  // A perfect hash maps every stored key to its own slot but maps unknown keys somewhere too.
  return e.key == key ? &e : nullptr;
}

std::span<const std::string_view> AssetStore::pageScriptHashes(std::string_view page) const noexcept {
  // A linear scan; a page that is not listed gets an empty span.
  for (const auto& p : t_.pageHashes)
    if (p.page == page) return p.scripts;
  return {};
}

std::optional<std::string> decompressAsset(const AssetEntry& entry) {
  // The buffer holds exactly originalSize bytes, so a longer stream cannot succeed and a shorter
  // one fails the size check.
  std::string out(entry.originalSize, '\0');
  std::size_t decodedSize = out.size();
  auto* buf = reinterpret_cast<std::uint8_t*>(out.data());
  if (BrotliDecoderDecompress(entry.compressedSize, entry.data, &decodedSize, buf) != BROTLI_DECODER_RESULT_SUCCESS)
    return std::nullopt;
  if (decodedSize != entry.originalSize) return std::nullopt;
  return out;
}

}  // namespace zelvo::host
