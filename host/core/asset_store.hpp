// The read-only asset store compiled into the program: Brotli-compressed files keyed by their absolute
// path inside the bundle ("/index.html"), found through a perfect hash table built at compile time,
// plus the policy hashes computed at build time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelvo::host {

struct AssetEntry {
  std::string_view key;       // "/assets/app-1a2b.js"
  const unsigned char* data;  // Brotli stream
  std::size_t compressedSize;
  std::size_t originalSize;
};

struct PageHashes {
  std::string_view page;                      // "/index.html"
  std::span<const std::string_view> scripts;  // "'sha256-…'" of the page's inline script
};

// A view over generated tables. Lookup is O(1): one hash picks a displacement, a second the slot.
class AssetStore {
 public:
  struct Tables {
    std::span<const AssetEntry> entries;             // indexed by slot
    std::span<const std::uint32_t> displacements;    // seed per bucket
    std::span<const std::string_view> scriptHashes;  // every script file, sorted
    std::span<const PageHashes> pageHashes;
  };
  explicit AssetStore(Tables tables) : t_(tables) {}

  const AssetEntry* find(std::string_view key) const noexcept;
  std::size_t size() const noexcept { return t_.entries.size(); }
  std::span<const AssetEntry> entries() const noexcept { return t_.entries; }
  std::span<const std::string_view> scriptHashes() const noexcept { return t_.scriptHashes; }
  // Hashes of the inline script of one HTML page (empty when the page has none).
  std::span<const std::string_view> pageScriptHashes(std::string_view page) const noexcept;

 private:
  Tables t_;
};

// Decompresses an entry. Returns nullopt when the stream is corrupt or does not have the recorded size.
std::optional<std::string> decompressAsset(const AssetEntry& entry);

// The store compiled into this program (defined by the generated source).
const AssetStore& compiledAssetStore();

}  // namespace zelvo::host
