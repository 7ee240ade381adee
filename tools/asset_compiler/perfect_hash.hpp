// Perfect hash construction ("hash and displace"): keys are grouped into buckets by a first hash; each
// bucket, largest first, gets the smallest seed that sends all its keys to free slots. Lookup then costs
// two hashes and one key comparison.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::tools {

struct PerfectHash {
  std::vector<std::uint32_t> displacements;  // seed per bucket
  std::vector<std::size_t> slotOfKey;        // slot assigned to each input key
};

PerfectHash buildPerfectHash(const std::vector<std::string>& keys);

}  // namespace zelvo::tools
