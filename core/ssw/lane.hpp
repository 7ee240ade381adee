#pragma once
// The company-side view of a candidate: which immigration route hiring takes (lane C: no restriction,
// B: change of status inside Japan, A: from abroad through the preparation status), what each involves
// and the notices an employer must see. A factual classification, never a screening.
#include "json/json.hpp"

namespace zelvo::ssw {

// options: targetSector, referenceDate (or nowMillis). Facts are merged first (mergeFacts).
json::Value classifySswLane(const json::Value& facts, const json::Value& options);

}  // namespace zelvo::ssw
