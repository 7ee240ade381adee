/*
 * Assigns every asset key a distinct slot and records a seed per bucket, hashing with the host's
 * own assetKeyHash so build and lookup agree.
 */
#include "perfect_hash.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "../../host/core/asset_hash.hpp"

namespace zelvo::tools {

PerfectHash buildPerfectHash(const std::vector<std::string>& keys) {
  using zelvo::host::assetKeyHash;
  const std::size_t n = keys.size();
  PerfectHash ph;
  ph.slotOfKey.assign(n, 0);
  if (n == 0) return ph;
  std::vector<std::string> sorted(keys);
  std::sort(sorted.begin(), sorted.end());
  // Equal keys would hash alike under every seed and exhaust the search, so duplicates are
  // rejected first.
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
    throw std::runtime_error("duplicate asset key " + *std::adjacent_find(sorted.begin(), sorted.end()));
  const std::size_t buckets = n;
  ph.displacements.assign(buckets, 0);
  std::vector<std::vector<std::size_t>> members(buckets);
  // There are as many buckets as keys. Bucket choice uses seed 0, while slot seeds start at 1,
  // both taken modulo n.
  for (std::size_t i = 0; i < n; ++i) members[assetKeyHash(keys[i], 0) % buckets].push_back(i);
  std::vector<std::size_t> order(buckets);
  std::iota(order.begin(), order.end(), 0);
  // stable_sort keeps index order among equal-sized buckets, so the output is deterministic.
  std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return members[a].size() > members[b].size(); });

  std::vector<bool> taken(n, false);
  std::vector<std::size_t> slots;
  for (std::size_t b : order) {
    if (members[b].empty()) break;
    bool placed = false;
    // seed != 0 stops the loop after wrap-around, so up to 2^32-1 seeds are tried.
    for (std::uint32_t seed = 1; seed != 0 && !placed; ++seed) {
      slots.clear();
      for (std::size_t k : members[b]) {
        const std::size_t s = assetKeyHash(keys[k], seed) % n;
        // A taken slot, or one already claimed in this bucket, ends the loop early. The shorter
        // slots list then makes the seed be skipped.
        if (taken[s] || std::find(slots.begin(), slots.end(), s) != slots.end()) break;
        slots.push_back(s);
      }
      if (slots.size() != members[b].size()) continue;
      for (std::size_t j = 0; j < slots.size(); ++j) {
        taken[slots[j]] = true;
        ph.slotOfKey[members[b][j]] = slots[j];
      }
      ph.displacements[b] = seed;
      placed = true;
    }
    if (!placed) throw std::runtime_error("no perfect hash seed found (duplicate keys?)");
  }
  return ph;
}

}  // namespace zelvo::tools
