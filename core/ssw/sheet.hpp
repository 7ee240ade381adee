#pragma once
// The factual sheet: the candidate's entered facts set beside the statutory benchmarks, seven rows,
// with how complete the record is. It decides nothing; the disclaimer says so.
#include "json/json.hpp"

namespace zelvo::ssw {

// options: targetSector, referenceDate (or nowMillis). Prohibited fields are stripped first and named
// in strippedProhibitedFields.
json::Value buildFactualSheet(const json::Value& facts, const json::Value& options);

}  // namespace zelvo::ssw
