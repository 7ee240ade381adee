// Writes the C++ source of the asset store: the entry table in perfect-hash slot order, the
// displacement table, the policy hashes, and the compressed bytes pulled in with .incbin.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "perfect_hash.hpp"

namespace zelvo::tools {

struct CompiledAsset {
  std::string key;
  std::string compressed;
  std::size_t originalSize = 0;
  std::size_t offset = 0;  // in the blob
};

std::string emitStoreSource(const std::vector<CompiledAsset>& assets, const PerfectHash& hash,
                            const std::vector<std::string>& scriptHashes,
                            const std::map<std::string, std::vector<std::string>>& pageHashes,
                            const std::string& blobPath, const std::string& bundleDigest,
                            const std::string& storeFunction);

// A C++ string literal for arbitrary bytes (octal escapes, so no escape can swallow the next character).
std::string cppStringLiteral(const std::string& bytes);

}  // namespace zelvo::tools
