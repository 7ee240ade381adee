#pragma once
// The private notes kept on an application, per side: the company's copy holds its rating, HR note and
// tags, the driver's copy the driver's own memo. Each side's copy is cut to its own fields whenever it is
// read or written, so neither ever holds (or is sent) what belongs to the other.
#include <string_view>

#include "json/json.hpp"

namespace zelvo::listings {

// side: "company" (companies and agencies) or "driver"; any other side keeps only the shared fields.
json::Value interviewMetaForSide(const json::Value& meta, std::string_view side);

}  // namespace zelvo::listings
