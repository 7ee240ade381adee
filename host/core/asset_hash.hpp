// Hash shared by the asset-store compiler (which builds the perfect hash table) and the host (which
// looks keys up in it). Both sides must agree bit for bit, so it lives in one header.
#pragma once
#include <cstdint>
#include <string_view>

namespace zelvo::host {

// 64-bit FNV-1a over the key, mixed with a seed and finalised with a murmur-style avalanche so that
// different seeds give independent-looking hashes (the displacement search relies on that).
constexpr std::uint64_t assetKeyHash(std::string_view key, std::uint64_t seed) noexcept {
  std::uint64_t h = 0xcbf29ce484222325ULL ^ (seed * 0x9e3779b97f4a7c15ULL);
  for (unsigned char c : key) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

}  // namespace zelvo::host
