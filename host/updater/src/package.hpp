#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::updater {

// "PK" followed by 3,4 (local file), 5,6 (empty archive) or 7,8 (spanned archive).
bool looksLikeZip(std::span<const uint8_t> bytes);

struct ExtractedFile {
  std::string name;  // path inside the archive
  std::vector<uint8_t> bytes;
};

// Reads the first regular entry the predicate accepts, entirely in memory (nothing is written to disk, so entry
// names cannot escape anywhere). Throws UpdaterError "binary for the current target not found in the archive".
ExtractedFile extractFromZip(std::span<const uint8_t> archive, const std::function<bool(std::string_view)>& wanted);

}  // namespace zelvo::updater
